#pragma once

#include "declaration/frame/editor_context.h"
#include "declaration/item/item_window.h"
#include "item_office.h"
#include "platform/ui/messages.h"
#include "support/clerk_session.h"

#include <QDialog>
#include <QLineEdit>

#include <functional>
#include <memory>
#include <tuple>

namespace darvolex::ui {
class MaskedBox;
}

namespace darvolex::declaration::item::test {

/// What the item editor needs of the declaration editor, as a test sets it.
class TestHost : public LineHost
{
public:
    QString jobNo = "J1";
    bool viewOnly = false;
    QString trader = "T1";

    QString storedJobNo() const override { return jobNo; }
    bool isViewOnly() const override { return viewOnly; }
    bool storeBeforeAddingLine(bool) override { return true; }
    bool ValidateInvoice() override { return true; }
    valuation::Invoice invoice() const override;
    QString invoiceValueText() const override { return {}; }
    QString localTraderCode() const override { return trader; }
    bool isAseanDestination() const override { return false; }
};

/// An office of branch "KL" with a small tariff of both variants, and the editor context of job J1. Runs once per
/// engine and tariff variant (true: the newer tariff).
class ItemEditorTest : public testing::TestWithParam<std::tuple<darvolex::test::Engine, bool>>
{
protected:
    ItemEditorTest();
    ~ItemEditorTest() override;

    bool newer() const { return std::get<1>(GetParam()); }

    /// Opens the editor over the job's sets and runs `steps` on it while it is shown; a window that the steps leave
    /// open is cancelled. True when a line was stored.
    bool open(const ItemOpening& opening, const std::function<void(QDialog&)>& steps);
    ItemOpening adding(const QString& lineNo = "1", bool ahtn = false) const;
    ItemOpening editing(const QString& lineNo) const;

    /// Reads the job's sets again, as the declaration editor does after a line was stored.
    void reopenSets();

    darvolex::test::Office office;
    darvolex::test::ClerkSession clerk{office};
    data::Connection job, master;
    TestHost host;
    std::unique_ptr<EditorContext> context;
    ui::Script script;
};

// Driving the dialog's controls by their names.
QLineEdit* box(QDialog& dialog, const QString& name);
ui::MaskedBox* masked(QDialog& dialog, const QString& name);
QString caption(QDialog& dialog, const QString& name);
/// Enters the box, gives it the text and leaves it for the description box, as the clerk's typing does.
void type(QDialog& dialog, const QString& name, const QString& text);
void tick(QDialog& dialog, const QString& name, bool ticked = true);
void press(QDialog& dialog, const QString& name);

/// The filled entry of a PDK line "0101.10 100" that passes every check: 2.5 KGM for 100.456.
void enterPdkLine(QDialog& dialog, const QString& description = "LIVE HORSES");

std::string variantName(const testing::TestParamInfo<std::tuple<darvolex::test::Engine, bool>>& info);

} // namespace darvolex::declaration::item::test

#define DARVOLEX_ITEM_VARIANTS(Suite)                                                                                  \
    INSTANTIATE_TEST_SUITE_P(                                                                                          \
        Variants, Suite,                                                                                               \
        testing::Combine(testing::Values(darvolex::test::Engine::Sqlite, darvolex::test::Engine::Postgres),            \
                         testing::Bool()),                                                                             \
        darvolex::declaration::item::test::variantName)
