/*
 * Holds a layout with its inputs and renders them to pages only when asked. The setters reach the
 * inputs through changeInputs(), which drops the finished pages, so the next pages() call renders
 * anew and later calls share that result.
 */
#include "platform/report/report.h"

#include "platform/report/layout.h"
#include "platform/report/render.h"

namespace darvolex {

Report::Report()
    : m_layout(std::make_unique<layout::Layout>())
    , m_inputs(std::make_unique<layout::Inputs>())
{
}

// Defaulted here, where the layout types are complete; the header only declares them.
Report::~Report() = default;

std::shared_ptr<Report> Report::open(const QString& path)
{
    auto report = std::make_shared<Report>();
    *report->m_layout = layout::Layout::read(path);
    return report;
}

void Report::setAgentName(const QString& name)
{
    changeInputs().agent = name;
}

void Report::setAgentAddress(const QString& address)
{
    changeInputs().address = address;
}

void Report::setFormula(int position, const QString& value)
{
    changeInputs().formulas.insert(position, value);
}

bool Report::setFormula(const QString& name, const QString& value)
{
    const qsizetype at = m_layout->formulas.indexOf(name);
    if (at < 0)
        return false;
    // Positions count from 1: a name found at index 2 sets position 3.
    setFormula(static_cast<int>(at) + 1, value);
    return true;
}

void Report::deleteArea(int area)
{
    changeInputs().deletedAreas.insert(area);
}

std::shared_ptr<const ReportPages> Report::pages()
{
    if (!m_pages)
        m_pages = layout::render(*m_layout, *m_inputs);
    return m_pages;
}

layout::Inputs& Report::changeInputs()
{
    // Pages handed out earlier live on with whoever still holds them.
    m_pages.reset();
    return *m_inputs;
}

} // namespace darvolex
