#pragma once
// The print loop: runs a printable view for its pages onto a target made
// by a factory once the view has agreed to print (after its printer
// dialog), so that the target is the printer the user chose.

#include "framework/print/PrintInfo.h"
#include "framework/print/PrintTarget.h"

#include <functional>
#include <memory>
#include <string>

namespace fw {

class PrintableView;

enum class PrintResult { Done, Cancelled, Failed };

class PrintJob {
public:
    using TargetFactory = std::function<std::unique_ptr<PrintTarget>(const PrintInfo&)>;

    PrintJob(PrintableView& view, TargetFactory factory);

    // Prints the pages from info.GetFromPage() to info.GetToPage(). Set
    // m_bPreview / m_bDirect and a page range in `info` beforehand.
    PrintResult Run(PrintInfo& info);

    // The target of the last run (null before, or when the factory made none).
    PrintTarget* Target() { return m_target.get(); }
    std::unique_ptr<PrintTarget> TakeTarget() { return std::move(m_target); }
    int PagesPrinted() const { return m_pages; }
    const std::string& Error() const { return m_error; }

private:
    PrintResult Fail(PrintInfo& info, const std::string& why, bool began);

    PrintableView& m_view;
    TargetFactory m_factory;
    std::unique_ptr<PrintTarget> m_target;
    int m_pages = 0;
    std::string m_error;
};

} // namespace fw
