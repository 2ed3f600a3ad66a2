#include "declaration/frame/editor_page.h"

namespace darvolex::declaration {

EditorPage::EditorPage(EditorContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
{
}

} // namespace darvolex::declaration
