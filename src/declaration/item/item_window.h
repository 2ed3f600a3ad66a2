#pragma once

#include "declaration/frame/editor_context.h"
#include "declaration/frame/line_host.h"

#include <QString>

#include <functional>

class QWidget;

// The item editor: the modal dialog in which one goods line is added or changed. Both tariff variants (session
// NewAHTN chooses) come through here.
namespace darvolex::declaration::item {

struct ItemOpening {
    bool AddMode = true;
    QString JobNo;
    /// Digits without leading zeros.
    QString LineNo;
    /// A new line is classified under the AHTN tariff.
    bool IsAHTN = false;
    /// The line opens locked; every view window and every window without K2Edit sets it.
    bool ItemViewOnly = false;
    /// Run after every stored line, also by Save & Next while the editor stays open: the caller rebuilds its item
    /// list from the job's sets.
    std::function<void()> LineStored;
};

/// Shows the item editor modally over the window's item, item-code and spare-part sets. True when at least one line
/// was stored, so that the caller rebuilds its item list.
bool openItemEditor(QWidget* parent, EditorContext& context, LineHost& host, const ItemOpening& opening);

} // namespace darvolex::declaration::item
