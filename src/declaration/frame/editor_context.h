#pragma once

#include "declaration/frame/editor_lookups.h"
#include "declaration/store/editor_settings.h"
#include "declaration/store/job_recordsets.h"
#include "declaration/store/job_state.h"
#include "declaration/store/trader_sources.h"

#include <QDate>
#include <QObject>

// What the pages of one declaration editor window share. Each window has its own context, made when it opens and
// kept until it closes; nothing of it is global, so several editors can be open at once.
namespace darvolex::declaration {

/// How the pages tell each other what changed. The window joins them; a page never calls another page.
class PageEvents : public QObject
{
    Q_OBJECT

signals:
    /// The transport mode changed; the letter is the new TransportModeLetter.
    void transportModeChanged(const QString& letter);
    /// The final destination changed; AseanDestination holds whether it is an ASEAN country.
    void destinationChanged();
    /// The clerk answered whether special treatment applies to the sea destination just left: chkAseanExemption
    /// follows the answer.
    void specialTreatmentAnswered(bool applies);
    /// The transaction type chosen in cboTrxType changed.
    void transactionTypeChanged(const QString& k2Type);
    /// The invoice value, exchange rate, incoterm or a charge changed.
    void invoiceChanged();
    /// The local trader's code box changed.
    void localTraderChanged(const QString& code);
};

struct EditorContext {
    EditorContext(store::EditorSettings editorSettings, store::StoreSession storeSession, data::Connection masterDb,
                  data::Connection jobDb, bool newAhtn);

    store::EditorSettings settings;
    store::StoreSession session;
    data::Connection master, job;
    EditorLookups lookups;
    store::TraderSources traders;
    store::JobRecordsets sets;
    store::JobState state;

    /// The window was opened without a way to save (" <VIEW>"); it writes nothing, by any route.
    bool viewOnly() const { return state.ViewOnly; }

    /// True while the job's values are being put into the controls: the boxes' change handlers look nothing up and
    /// mark nothing.
    bool IsLoading = false;
    /// "S", "R", "L", "A", "M" or "O": the transport page shown.
    QString TransportModeLetter;
    /// The sea page's ship call number as loaded or last saved.
    QString LoadedSCN;
    /// The branch's ISOPORT setting: port boxes take stations when it is off.
    bool IsoPort = false;
    /// The final destination is an ASEAN country.
    bool AseanDestination = false;
    /// The date at which currencies are rated.
    QDate RateDate;

    PageEvents events;
};

} // namespace darvolex::declaration
