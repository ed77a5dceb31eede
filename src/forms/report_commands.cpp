/*
 * Prints a report page by page through the printer port, showing one error message for each page
 * that fails and going on with the rest.
 */
#include "forms/report_commands.h"

#include <string>

#include "forms/form_description.h"
#include "forms/report_pages.h"

namespace orvanta {

bool PrintReport(std::string_view text, ReportPrinter& printer, ReportMessages& messages) {
    bool allPrinted = true;
    for (const std::string& page : SplitReportPages(text)) {
        if (printer.PrintPage(page)) continue;
        allPrinted = false;
        messages.ShowError(kErrorCaption, kPrinterErrorText);
    }
    return allPrinted;
}

}  // namespace orvanta
