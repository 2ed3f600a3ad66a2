// Until this page is built it shows nothing and holds nothing.
#include "declaration/editor/editor_pages.h"

namespace darvolex::declaration {

namespace {

class EmptyPage : public WorkNotePage
{
public:
    using WorkNotePage::WorkNotePage;
    void clearPage() override {}
    void showDeclaration(const store::Declaration&) override {}
    void collectDeclaration(store::Declaration&) const override {}
    void setViewOnly(bool) override {}
    bool ValidateInvoice() override { return true; }
    valuation::Invoice invoice() const override { return {}; }
    QString invoiceValueText() const override { return {}; }
};

} // namespace

WorkNotePage* makeWorkNotePage(EditorContext& context, QWidget* parent)
{
    return new EmptyPage(context, parent);
}

} // namespace darvolex::declaration
