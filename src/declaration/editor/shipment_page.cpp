// Until this page is built it shows nothing and holds nothing.
#include "declaration/editor/editor_pages.h"

namespace darvolex::declaration {

namespace {

class EmptyPage : public EditorPage
{
public:
    using EditorPage::EditorPage;
    void clearPage() override {}
    void showDeclaration(const store::Declaration&) override {}
    void collectDeclaration(store::Declaration&) const override {}
    void setViewOnly(bool) override {}
};

} // namespace

EditorPage* makeShipmentPage(EditorContext& context, QWidget* parent)
{
    return new EmptyPage(context, parent);
}

} // namespace darvolex::declaration
