/*
 * Translates the numeric codes of the screens into grid settings and runs the grid's file and
 * print operations, keeping the last error text for LastError.
 */
#include "framework/grid/CSpread_7065.h"

#include "framework/print/PrintJob.h"
#include "framework/print/PrintService.h"

void CSpread_7065::SetTypeHAlign(long align)
{
    // 0 left, 1 right, 2 centred; anything else reads as left.
    m_grid->SetTypeHAlign(align == 1 ? fw::HAlign::Right : align == 2 ? fw::HAlign::Center : fw::HAlign::Left);
}

void CSpread_7065::SetCellType(long type)
{
    switch (type) {
    case 7: m_grid->SetCellType(fw::CellType::Button); break;
    case 10: m_grid->SetCellType(fw::CellType::CheckBox); break;
    case 13: m_grid->SetCellType(fw::CellType::Number); break;
    default: m_grid->SetCellType(fw::CellType::Edit); break; // 1, and types no screen uses
    }
}

bool CSpread_7065::SaveToFile(const std::string& path, bool) const
{
    // Cleared first, so an old message cannot outlive a later success.
    m_error.clear();
    return m_grid->SaveToFile(path, &m_error);
}

bool CSpread_7065::ExportToExcel(const std::string& workbookPath, const std::string&) const
{
    m_error.clear();
    return m_grid->ExportToExcel(workbookPath, &m_error);
}

bool CSpread_7065::PrintSheet(long, const fw::PrintStamp& stamp) const
{
    m_error.clear();
    fw::PrintResult result = m_grid->PrintSheet(stamp);
    // Only a failure fetches a message; after a cancelled print the result is false but the text
    // stays empty, which lets callers tell the two apart.
    if (result == fw::PrintResult::Failed) m_error = fw::GetPrintService().LastError();
    return result == fw::PrintResult::Done;
}
