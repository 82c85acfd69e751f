#include "file_manager/editors/editor_track_changes.h"

#include <QDir>
#include <QPushButton>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_revisions.h"
#include "common/text_windows/review_changes.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/track_changes.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

namespace {

constexpr int kTrackingLine = 761, kTypeFilterLine = 774;
constexpr long kTrackingOnColour = 14801150;  // RGB 254, 216, 225
// Left, top, width, height.
constexpr int kTrackPlace[] = {770, 771, 772, 773};
constexpr int kReviewPlace[] = {762, 763, 764, 765};

KeptPlace keptPlace(frmFileManager &main, const int (&lines)[4]) {
  return {[&main, &lines] {
            return TwipsRect{int(main.settings.number(lines[0])), int(main.settings.number(lines[1])),
                             int(main.settings.number(lines[2])), int(main.settings.number(lines[3]))};
          },
          [&main, &lines](const TwipsRect &r) {
            main.settings.set(lines[0], r.left);
            main.settings.set(lines[1], r.top);
            main.settings.set(lines[2], r.width);
            main.settings.set(lines[3], r.height);
          }};
}

frmFileManager *mainOf(frm_RTF_HTM &w) { return qobject_cast<frmFileManager *>(w.property("vhShelverMain").value<QObject *>()); }

QPushButton *toolButtonOf(frm_RTF_HTM &w) { return w.findChild<QPushButton *>(QStringLiteral("cmdTrackChanges")); }

// The list file of the tracked-changes window: kept while the program runs.
QString &trackChangesInfoPath() {
  static QString path;
  return path;
}

QString editorAuthor() { return qEnvironmentVariable("USER"); }

void focusTrackedText(frm_RTF_HTM &w) { w.ThisTextCtrl->setFocus(); }

}  // namespace

void ShowTrackChanges(frm_RTF_HTM &w) {
  frmFileManager *main = mainOf(w);
  if (!main) return;
  const qint64 state = main->settings.number(kTrackingLine);
  TextControl *t = w.ThisTextCtrl;
  QPushButton *b = toolButtonOf(w);
  if (state == 0) {
    t->setTrackChangesEnabled(false);
    if (b) paintWidgetBackground(b, 16777215L);
  } else if (state == 1) {
    t->setRevisionAuthor(editorAuthor());
    t->setTrackChangesEnabled(true);
    if (b) paintWidgetBackground(b, kTrackingOnColour);
  }
  focusTrackedText(w);
}

void ToggleTrackChanges(frm_RTF_HTM &w) {
  frmFileManager *main = mainOf(w);
  if (!main) return;
  const bool on = main->settings.number(kTrackingLine) != 1;
  main->settings.set(kTrackingLine, on ? 1 : 0);
  ShowTrackChanges(w);
  msgBox(QStringLiteral("\"Track changes\" turned: \r\n\r\n\t") + (on ? QStringLiteral("ON") : QStringLiteral("OFF")),
         mb::OkOnly | mb::Information);
  focusTrackedText(w);
}

void AcceptOrRejectAllChanges(frm_RTF_HTM &w, bool accept) {
  TextControl *t = w.ThisTextCtrl;
  if (msgBox((accept ? QStringLiteral("Accept") : QStringLiteral("Reject")) + QStringLiteral(" all changes ?"),
             mb::YesNo | mb::Question) == mb::Yes) {
    const ResolvedChanges done = resolveAllChanges(*t, accept, RefusedChange::Stop);
    if (done.taken > 0) {
      t->setDataChanged(true);
      w.TextAltered = true;
    }
    tellRefusedChanges(done, accept, RefusedChange::Stop);
  }
  focusTrackedText(w);
}

void ReviewTrackedChanges(frm_RTF_HTM &w) {
  TextControl *t = w.ThisTextCtrl;
  frmFileManager *main = mainOf(w);
  if (t->trackChangeCount() == 0 || !main) {
    msgBox(QStringLiteral("The document does not contain any tracked changes."), mb::OkOnly | mb::Information);
    focusTrackedText(w);
    return;
  }
  ReviewChangesForm form;
  form.place = keptPlace(*main, kReviewPlace);
  form.markAltered = [&w] {
    w.ThisTextCtrl->setDataChanged(true);
    w.TextAltered = true;
  };
  form.onRefusal = RefusedChange::Stop;
  frmReviewTrackedChanges::showModal(*t, form, &w);
  t->setSelLength(0);
  focusTrackedText(w);
}

void AcceptRejectChange(frm_RTF_HTM &w) {
  TextControl *t = w.ThisTextCtrl;
  const int position = t->selStart();
  if (const int id = changeHolding(*t, position)) {
    selectTrackChange(*t, id);
    const int answer = frmAskInsertDelete::ask(trackChangeKindText(t->trackChangeKind(id)), t->rtfSelText(),
                                               t->trackChangeAuthor(id), trackChangeTimeText(t->trackChangeTime(id)),
                                               AskInsertDeleteForm{}, &w);
    Host::current().DialogResult = answer;
    if (answer == 1 || answer == 0) {
      t->trackChangeAccept(id, answer == 1);
      t->setDataChanged(true);
      w.TextAltered = true;
    }
    t->setSelStart(std::min(position, t->textLength()));
    t->setSelLength(0);
  }
  focusTrackedText(w);
}

void TrackChangesCommand(frm_RTF_HTM &w, frmFileManager &main) {
  Host &host = Host::current();
  host.DialogResult = -1;
  TrackChangesForm form;
  form.place = keptPlace(main, kTrackPlace);
  form.typeFilter = [&main] { return int(main.settings.number(kTypeFilterLine)); };
  form.setTypeFilter = [&main](int v) { main.settings.set(kTypeFilterLine, v); };
  form.infoPath = [] { return trackChangesInfoPath(); };
  form.setInfoPath = [](const QString &path) { trackChangesInfoPath() = path; };
  form.texts = [&w] { return QList<TrackedText>{{w.windowTitle(), w.ThisTextCtrl, true}}; };
  form.setTracking = [&w, &main](TextControl &, bool on) {
    main.settings.set(kTrackingLine, on ? 1 : 0);
    ShowTrackChanges(w);
  };
  form.fileProperties = [&w] { w.InfoOnFile(); };
  form.textEditor = [] { RunTextEditor(); };
  form.textEditorCaption = QStringLiteral("Text &editor");
  form.textEditorKey = QStringLiteral("Ctrl+E");
  form.findKey = QString();
  form.smallExplorer = [&main] { RunSmallExplorerOnFolder(main.txtFullPath->text()); };
  form.windowsExplorer = [&w] {
    const QString folder = QDir::currentPath();
    ExploreFolder(folder, &w);
    QDir::setCurrent(folder);
  };
  form.removeMarking = false;
  form.wordReport = false;
  const int result = frmTrackChanges::showModal(std::move(form), &w);
  host.DialogResult = result;
  if (result == 88 || result == -88) AcceptOrRejectAllChanges(w, result == 88);
  else if (result == 99) ReviewTrackedChanges(w);
  host.DialogResult = 0;
  focusTrackedText(w);
}

void installEditorTrackChanges(frm_RTF_HTM &w, frmFileManager &main, QPushButton &toolButton) {
  w.setProperty("vhShelverMain", QVariant::fromValue<QObject *>(&main));
  QObject::connect(&toolButton, &QPushButton::clicked, &w, [&w] { ToggleTrackChanges(w); });
  ShowTrackChanges(w);
  // The window's style, applied as it loads, gives every button the face
  // colour again: the button shows the state once the load is done.
  QMetaObject::invokeMethod(&w, [&w] { ShowTrackChanges(w); }, Qt::QueuedConnection);
}

}  // namespace vh::shelver
