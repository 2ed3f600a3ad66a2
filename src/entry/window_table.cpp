/*
 * Resolves a LoadForm name to a window and that window to the function that opens it. The two
 * steps are separate so that several names can lead to one window, as "K2Report2" and
 * "K2ReportLaser" do.
 */
#include "entry/window_table.h"

#include "joblist/job_list_window.h"
#include "printing/window/print_window.h"
#include "reports/report_menu.h"
#include "responses/inquiry_window.h"
#include "transmission/reset_list/reset_list_window.h"
#include "transmission/send_list/send_list_window.h"

#include <map>

namespace darvolex::entry {

std::optional<Window> windowNamed(const QString& name)
{
    for (const WindowName& row : kWindowNames)
        if (name == QLatin1String(row.name))
            return row.window;
    return std::nullopt;
}

WindowOpener& windowOpener(Window window)
{
    // Each window's row is filled as that window comes to exist.
    static std::map<Window, WindowOpener> openers{
        {Window::JobList, joblist::openJobList},          {Window::Inquiry, responses::openInquiry},
        {Window::Print, printing::openPrintWindow},       {Window::SendList, transmission::openSendList},
        {Window::ResetList, transmission::openResetList}, {Window::ReportMenu, reports::openReportMenu}};
    // operator[] adds an empty opener for a window without a row, so callers must test it before
    // calling. The map is static, so the returned reference stays valid.
    return openers[window];
}

} // namespace darvolex::entry
