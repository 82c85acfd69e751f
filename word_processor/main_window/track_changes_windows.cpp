#include "word_processor/main_window/track_changes_windows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/window_placement.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/track_changes.h"

namespace vh::scribe {

namespace {
// Lines of the two windows' places: top, left, width, height of the
// tracked-changes window; left, top, width, height of the change window.
constexpr int kTrackTop = 950, kTrackLeft = 951, kTrackWidth = 952, kTrackHeight = 953;
constexpr int kAskLeft = 956, kAskTop = 957, kAskWidth = 958, kAskHeight = 959;

// A window never placed (no size kept) opens at its designed size.
void restorePlace(QWidget *w, int left, int top, int width, int height) {
  const ScribeSettings &s = G().settings;
  const TwipsRect saved{int(s.number(left)), int(s.number(top)), int(s.number(width)), int(s.number(height))};
  if (saved.width > 0 && saved.height > 0) restoreWindowPlacement(w, saved, G().frame ? G().frame->frameWidget() : nullptr);
}

// The lines are 16-bit: a place past 32,767 twips cannot be kept, so the
// window keeps the one it had.
void keepPlace(const QWidget *w, int left, int top, int width, int height) {
  const TwipsRect r = placementOf(w);
  for (const int v : {r.left, r.top, r.width, r.height})
    if (v < -32768 || v > 32767) return;
  ScribeSettings &s = G().settings;
  s.set(left, r.left);
  s.set(top, r.top);
  s.set(width, r.width);
  s.set(height, r.height);
}

QPushButton *namedButton(QWidget *parent, const char *name, const QString &caption) {
  auto *b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  return b;
}
}  // namespace

frmTrackChanges::frmTrackChanges(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmTrackChanges"));
  setWindowTitle(QStringLiteral("Track changes"));
  lblState = new QLabel(this);
  lblState->setObjectName(QStringLiteral("lblState"));
  cmdAcceptAll = namedButton(this, "cmdAcceptAll", QStringLiteral("&Accept all changes"));
  cmdRejectAll = namedButton(this, "cmdRejectAll", QStringLiteral("&Reject all changes"));
  cmdReview = namedButton(this, "cmdReview", QStringLiteral("Re&view changes"));
  mnuToggle = namedButton(this, "mnuToggle", QStringLiteral("&Tracking on / off"));
  cmdCancel = namedButton(this, "cmdCancel", QStringLiteral("&Cancel"));
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(lblState);
  for (QPushButton *b : {cmdAcceptAll, cmdRejectAll, cmdReview, mnuToggle, cmdCancel}) layout->addWidget(b);
  auto close = [this](int status) {
    return [this, status] {
      SetDialogStatus(status);
      accept();
    };
  };
  connect(cmdAcceptAll, &QPushButton::clicked, this, close(88));
  connect(cmdRejectAll, &QPushButton::clicked, this, close(-88));
  connect(cmdReview, &QPushButton::clicked, this, close(99));
  connect(cmdCancel, &QPushButton::clicked, this, close(0));
  connect(mnuToggle, &QPushButton::clicked, this, [this] {
    G().settings.set(line::TrackChanges, TrackChangesOn() ? 0 : 1);
    showState();
  });
  showState();
  ApplyWindowStyle(this);
}

void frmTrackChanges::showState() {
  lblState->setText(QStringLiteral("Tracking of changes: ") + (TrackChangesOn() ? QStringLiteral("ON") : QStringLiteral("OFF")));
}

void frmTrackChanges::showModal(QWidget *parent) {
  SetDialogStatus(0);
  frmTrackChanges window(parent);
  restorePlace(&window, kTrackLeft, kTrackTop, kTrackWidth, kTrackHeight);
  runModal(window);
  keepPlace(&window, kTrackLeft, kTrackTop, kTrackWidth, kTrackHeight);
}

frmAskInsertDelete::frmAskInsertDelete(const QString &kind, const QString &text, const QString &author,
                                       const QDateTime &time, QWidget *parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("frmAskInsertDelete"));
  setWindowTitle(QStringLiteral("Tracked change"));
  lblKind = new QLabel(kind, this);
  lblKind->setObjectName(QStringLiteral("lblKind"));
  lblAuthor = new QLabel(author + QStringLiteral("   ") + time.toString(QStringLiteral("d MMM yyyy, hh:mm")), this);
  lblAuthor->setObjectName(QStringLiteral("lblAuthor"));
  txtChange = new QPlainTextEdit(text, this);
  txtChange->setObjectName(QStringLiteral("txtChange"));
  txtChange->setReadOnly(true);
  cmdAccept = namedButton(this, "cmdAccept", QStringLiteral("&Accept"));
  cmdReject = namedButton(this, "cmdReject", QStringLiteral("&Reject"));
  cmdSkip = namedButton(this, "cmdSkip", QStringLiteral("&Leave"));
  cmdStop = namedButton(this, "cmdStop", QStringLiteral("&Stop"));
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdAccept, cmdReject, cmdSkip, cmdStop}) buttons->addWidget(b);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(lblKind);
  layout->addWidget(lblAuthor);
  layout->addWidget(txtChange, 1);
  layout->addLayout(buttons);
  auto close = [this](int status) {
    return [this, status] {
      SetDialogStatus(status);
      accept();
    };
  };
  connect(cmdAccept, &QPushButton::clicked, this, close(1));
  connect(cmdReject, &QPushButton::clicked, this, close(0));
  connect(cmdSkip, &QPushButton::clicked, this, close(2));
  connect(cmdStop, &QPushButton::clicked, this, close(-1));
  resize(420, 240);
  ApplyWindowStyle(this);
}

void frmAskInsertDelete::showModal(const QString &kind, const QString &text, const QString &author,
                                   const QDateTime &time, QWidget *parent) {
  SetDialogStatus(-1);
  frmAskInsertDelete window(kind, text, author, time, parent);
  restorePlace(&window, kAskLeft, kAskTop, kAskWidth, kAskHeight);
  runModal(window);
  keepPlace(&window, kAskLeft, kAskTop, kAskWidth, kAskHeight);
}

}  // namespace vh::scribe
