#pragma once

#include "declaration/editor/editor_pages.h"
#include "support/clerk_session.h"
#include "support/office.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <memory>

namespace darvolex::declaration::test {

using darvolex::test::Engine;

/// An office of branch "KL" on 14 March 2026 with the rates, a trader and a clause that the pages look up, and one
/// editor's context over it. The pages under test sit in a tab control SSTab1 at their places in the window.
class PageOffice
{
    darvolex::test::Office m_office; // first: it outlives everything below

public:
    explicit PageOffice(Engine engine = Engine::Sqlite);
    ~PageOffice();

    darvolex::test::ClerkSession clerk;
    std::unique_ptr<EditorContext> context;
    QTabWidget tabs;

    /// Puts the page at its place among empty pages.
    template <typename P>
    P* place(P* page, int index)
    {
        while (tabs.count() < index)
            tabs.addTab(new QWidget, QString::number(tabs.count()));
        tabs.insertTab(index, page, QString::number(index));
        return page;
    }
    /// Runs the page's part of loading a job, as the window does.
    void show(EditorPage& page, const store::Declaration& declaration);
    void clear(EditorPage& page);
};

template <typename T = QLineEdit>
T* control(QWidget* page, const QString& name)
{
    auto* found = page->findChild<T*>(name);
    if (!found)
        ADD_FAILURE() << "no control " << name.toStdString();
    return found;
}

inline QString text(QWidget* page, const QString& name)
{
    return control(page, name)->text();
}

inline void type(QWidget* page, const QString& name, const QString& value)
{
    control(page, name)->setText(value);
}

} // namespace darvolex::declaration::test
