/*
 * Connects the buttons and the painting of the connection strength dialogs to handlers of their
 * common base class, whose constructor takes its events as a span of such entries. The grid
 * handlers, OnGridChange among them, have no entry here.
 */
#pragma once
// The event table the available connection strength dialogs share.

#include "connection/ConnectionStrengthDialog.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"

namespace connection {

// The type radios share one entry, so their ids must run on without a gap from 1168 to 1172;
// OnType receives an id to tell them apart.
inline const fw::EventEntry kConnectionStrengthEvents[] = {
    fw::On<CConnectionStrengthDialog>::CommandRange(CConnectionStrengthDialog::kFirstType,
                                                    CConnectionStrengthDialog::kFirstType + 4,
                                                    &CConnectionStrengthDialog::OnType),
    fw::On<CConnectionStrengthDialog>::Defaults(CConnectionStrengthDialog::kDefault, &CConnectionStrengthDialog::OnDefault),
    fw::On<CConnectionStrengthDialog>::Command(CConnectionStrengthDialog::kConvert,
                                               &CConnectionStrengthDialog::OnConvertRawData),
    fw::On<CConnectionStrengthDialog>::Command(CConnectionStrengthDialog::kTip, &CConnectionStrengthDialog::OnTip),
    fw::On<CConnectionStrengthDialog>::Command(CConnectionStrengthDialog::kNotation, &CConnectionStrengthDialog::OnNotation),
    fw::On<CConnectionStrengthDialog>::Command(CConnectionStrengthDialog::kCalculator,
                                               &CConnectionStrengthDialog::OnCalculator),
    fw::On<CConnectionStrengthDialog>::Paint(&CConnectionStrengthDialog::OnPaint),
};

} // namespace connection
