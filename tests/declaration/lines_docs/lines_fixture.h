#pragma once

#include "declaration/frame/editor_page.h"
#include "declaration/frame/line_host.h"
#include "platform/ui/messages.h"
#include "support/clerk_session.h"
#include "support/office.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << "\n  " << texts.join("\n  ").toStdString();
}

class QDialog;

namespace darvolex::ui {
class ColumnList;
}

namespace darvolex::declaration::test {

using darvolex::test::Engine;

/// What the line pages need of an editor window, as a test sets it.
class FakeHost : public LineHost
{
public:
    QString jobNo;
    bool viewOnly = false;
    /// The silent save refuses, as it does for a job without a number.
    bool refuseSave = false;
    /// What the silent save does beyond saying yes: a new number, the sets opened again.
    std::function<void()> onSave;
    QString trader = "T001";
    /// firstLine of every silent save asked for.
    std::vector<bool> saves;

    QString storedJobNo() const override { return jobNo; }
    bool isViewOnly() const override { return viewOnly; }
    bool storeBeforeAddingLine(bool firstLine) override;
    bool ValidateInvoice() override { return true; }
    valuation::Invoice invoice() const override;
    QString invoiceValueText() const override { return {}; }
    QString localTraderCode() const override { return trader; }
    bool isAseanDestination() const override { return false; }
};

/// A page of lines built alone on an editor context of the clerk's branch "KL", over an office on one engine.
class LinesTest : public darvolex::test::OnBothEngines
{
protected:
    LinesTest();

    /// The window's sets opened again on the job, as a save does.
    void reopen(const QString& jobNo);
    void sql(const QString& statement, const data::Params& params = {}) const;
    /// The rows of a query, each as its fields joined by "|".
    QStringList rows(const QString& query, const data::Params& params = {}) const;
    /// The activity rows' texts, in order.
    QStringList activity() const;

    /// Runs `act` on the first modal dialog that shows while `trigger` runs, then closes it if it is still open.
    /// Returns whether one showed.
    bool withDialog(const std::function<void()>& trigger, const std::function<void(QDialog&)>& act);

    template <typename Widget>
    static Widget& control(QWidget& parent, const QString& name)
    {
        auto* widget = parent.findChild<Widget*>(name);
        if (widget == nullptr)
            throw std::runtime_error(("no control " + name).toStdString());
        return *widget;
    }
    /// The rows of the page's list, each as its cells joined by "|".
    QStringList listed() const;
    ui::ColumnList& list() const;

    /// Presses a picture button as the clerk does.
    static void click(QWidget& parent, const QString& button);

    darvolex::test::Office office;
    darvolex::test::ClerkSession clerk;
    data::Connection job, master;
    EditorContext context;
    FakeHost host;
    ui::Script script;
    /// The page under test, built by the suite, and the name of its list.
    std::unique_ptr<EditorPage> page;
    QString listName;
};

} // namespace darvolex::declaration::test
