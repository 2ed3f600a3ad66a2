#pragma once

#include "declaration/editor/editor_window.h"
#include "declaration/editor/field_families.h"
#include "platform/ui/messages.h"
#include "support/clerk_session.h"
#include "support/job_builder.h"
#include "support/office.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace darvolex::declaration::test {

using darvolex::test::Engine;

/// Clerk "CLERK" of branch "KL" with every right, on an office whose branch has its K2 parameters (job counter 7,
/// default station KLS, ports MYPKG and MYKUL) and one trader of each kind; message boxes are scripted.
class EditorTest : public darvolex::test::OnBothEngines
{
protected:
    EditorTest();
    ~EditorTest() override;

    /// The default editor, or null.
    EditorWindow* editor() const;
    /// The control of the default editor with this name in any letter case; fails the test when there is none.
    template <typename Control = QWidget>
    Control* control(const QString& name) const
    {
        auto* found = qobject_cast<Control*>(findControl(editor(), name));
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
    QLineEdit* box(const QString& name) const { return control<QLineEdit>(name); }
    /// Gives the default editor the keyboard.
    void activate() const;
    /// Types the text into a box as the clerk would replace its text.
    void type(const QString& name, const QString& text) const;
    /// Puts the default editor away without the questions that its close asks, once a case is done with it.
    void closeEditor() const;
    /// Presses a button of the default editor.
    void press(const char* button) const;

    /// Every row of the job database, sorted: two snapshots are equal exactly when it holds the same rows.
    QStringList snapshot() const;
    int count(const QString& table, const QString& jobNo) const;

    darvolex::test::Office office;
    darvolex::test::ClerkSession clerk;
    data::Connection jobs, master;
    ui::Script script;
};

} // namespace darvolex::declaration::test
