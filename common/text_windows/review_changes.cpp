#include "common/text_windows/review_changes.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/text_helpers.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_revisions.h"
#include "common/platform/widgets/text_control_dialogs.h"

namespace vh {

QString trackChangeKindText(int kind) {
  if (kind == 1) return QStringLiteral("INSERTION");
  if (kind == 2) return QStringLiteral("DELETION");
  return QString();
}

QString trackChangeShownAuthor(const TextControl &text, int id, const QString &fallback) {
  const QString own = text.trackChangeAuthor(id);
  if (!own.isEmpty()) return own;
  return fallback.isEmpty() ? QStringLiteral("Unidentified") : fallback;
}

QString trackChangeTimeText(const QDateTime &time) {
  return time.isValid() ? time.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) : QString();
}

int firstChangeFrom(const TextControl &text, int position) {
  for (int id = text.trackChangeNext(0); id != 0; id = text.trackChangeNext(id))
    if (text.trackChangeStart(id) >= position) return id;
  return 0;
}

int changeHolding(const TextControl &text, int position) {
  int endingHere = 0;
  for (int id = text.trackChangeNext(0); id != 0; id = text.trackChangeNext(id)) {
    const int end = trackChangeEnd(text, id);
    if (position >= text.trackChangeStart(id) && position < end) return id;
    if (position == end && endingHere == 0) endingHere = id;
  }
  return endingHere;
}

void selectTrackChange(TextControl &text, int id) {
  text.setSelStart(text.trackChangeStart(id));
  text.setSelLength(text.trackChangeLength(id));
}

ResolvedChanges resolveAllChanges(TextControl &text, bool accept, RefusedChange onRefusal) {
  ResolvedChanges done;
  // A text that takes every change takes them in one walk; only one that
  // refuses goes change by change, so that what it refuses is counted.
  if (const int all = trackChangeResolveAll(text, accept); all >= 0) {
    done.taken = all;
    return done;
  }
  // Changes are numbered in text order, so those refused stay in front:
  // the next one to take is the first after the last refused.
  int lastRefused = 0;
  for (int id = text.trackChangeNext(0); id != 0; id = text.trackChangeNext(lastRefused)) {
    const int before = text.trackChangeCount();
    if (text.trackChangeAccept(id, accept) && text.trackChangeCount() < before) {
      ++done.taken;
      continue;
    }
    ++done.refused;
    if (onRefusal == RefusedChange::Stop) break;
    lastRefused = id;
  }
  return done;
}

QString refusedChangesText(const ResolvedChanges &done, bool accept, RefusedChange onRefusal) {
  if (done.refused == 0) return QString();
  const QString verb = accept ? QStringLiteral("accepted") : QStringLiteral("rejected");
  if (onRefusal == RefusedChange::Stop)
    return QStringLiteral("A tracked change could not be ") + verb + QStringLiteral(": the run stopped there, ") +
           QString::number(done.taken) + QStringLiteral(" change(s) were ") + verb +
           QStringLiteral(" and the rest stay in the text.");
  return QString::number(done.refused) + QStringLiteral(" tracked change(s) could not be ") + verb +
         QStringLiteral(" and stay in the text; ") + QString::number(done.taken) + QStringLiteral(" were ") + verb +
         QStringLiteral(".");
}

void tellRefusedChanges(const ResolvedChanges &done, bool accept, RefusedChange onRefusal) {
  const QString text = refusedChangesText(done, accept, onRefusal);
  if (!text.isEmpty()) msgBox(text, mb::OkOnly | mb::Exclamation);
}

namespace {

QPushButton *namedButton(QWidget *parent, const char *name, const QString &caption) {
  auto *b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setAutoDefault(false);
  return b;
}

QLabel *namedLabel(QWidget *parent, const char *name, const QString &text = QString()) {
  auto *l = new QLabel(text, parent);
  l->setObjectName(QLatin1String(name));
  return l;
}

void restorePlace(QWidget &w, const KeptPlace &place) {
  if (!place.read) return;
  const TwipsRect saved = place.read();
  if (saved.width > 0 && saved.height > 0) restoreWindowPlacement(&w, saved, Host::current().mainWindow());
}

void keepPlace(const QWidget &w, const KeptPlace &place) {
  if (place.write) place.write(placementOf(&w));
}

}  // namespace

void installTrackedTextKeys(QWidget &window, TextControl &box, const QStringList &keyStrings, bool pageViewBackground,
                            const QList<QKeySequence> &taken) {
  TextControl *t = &box;
  QWidget *w = &window;
  auto key = [w, t, &taken](const QString &sequence, std::function<void()> run) {
    if (taken.contains(QKeySequence(sequence))) return;
    auto *a = new QAction(w);
    a->setShortcut(QKeySequence(sequence));
    a->setShortcutContext(Qt::WindowShortcut);
    w->addAction(a);
    QObject::connect(a, &QAction::triggered, w, [t, run = std::move(run)] {
      run();
      t->setFocus();
    });
  };
  const char *stringKeys[] = {"Ctrl+Shift+Return", "Alt+Return", "Alt+Shift+Return"};
  for (int i = 0; i < 3; ++i) {
    const QString text = keyStrings.value(i);
    key(QLatin1String(stringKeys[i]), [t, text] { t->setSelText(text); });
  }
  key(QStringLiteral("Ctrl+F"), [t, w] { FindReplaceDialog::runFind(*t, w); });
  key(QStringLiteral("Ctrl+R"), [t, w] { FindReplaceDialog::run(*t, w); });
  key(QStringLiteral("Ctrl+A"), [t] {
    t->setSelStart(0);
    t->setSelLength(-1);
  });
  key(QStringLiteral("Ctrl+1"), [t, w] { FontDialog::run(*t, w); });
  key(QStringLiteral("Ctrl+4"), [t, w] { ParagraphDialog::run(*t, w); });
  key(QStringLiteral("Ctrl+7"), [t, w] { PageSetupDialog::run(*t, w); });
  key(QStringLiteral("Ctrl+8"), [t, w] {
    if (!TableFormatDialog::run(*t, w)) WarnNotInTableCell();
  });
  key(QStringLiteral("Ctrl+F3"), [t] { t->setControlChars(!t->controlChars()); });
  key(QStringLiteral("Ctrl+F5"), [t, w] { BulletsNumberingDialog::run(*t, w); });
  key(QStringLiteral("Alt+F3"), [t, pageViewBackground] {
    if (t->viewMode() == TextControl::NormalView) {
      t->setViewMode(TextControl::PageView);
      t->setDarkPageBackground(!pageViewBackground);
    } else {
      t->setViewMode(TextControl::NormalView);
    }
  });
  // Tab types a tab character: the box keeps the focus.
  box.editor()->setTabChangesFocus(false);
}

void showChangeUnmarked(TextControl &box, const QByteArray &rtf, bool insertion) {
  box.setText(QString());
  box.setSelStart(0);
  box.setRtfSelText(rtf);
  const ResolvedChanges done = resolveAllChanges(box, insertion, RefusedChange::Stop);
  // What the box cannot take the other way (a deletion inside an
  // insertion) is taken as it comes, so that no mark stays.
  if (done.refused) resolveAllChanges(box, !insertion, RefusedChange::GoOnPast);
}

QString changeCountLine(const QString &text, const QString &kind) {
  const QLocale c(QLocale::English);
  const int words = CountWordsInBuffer(text.toLatin1());
  QString plain = text;
  plain.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
  return QStringLiteral("Words: ") + c.toString(words) + QStringLiteral("   -   Characters: ") +
         c.toString(qsizetype(plain.size())) + QStringLiteral("     ( change type: ") + kind + QStringLiteral(" )");
}

// --- frmReviewTrackedChanges ---

frmReviewTrackedChanges::frmReviewTrackedChanges(TextControl &document, ReviewChangesForm form, QWidget *parent)
    : QDialog(parent), document_(document), form_(std::move(form)) {
  setObjectName(QStringLiteral("frmReviewTrackedChanges"));
  setWindowTitle(QStringLiteral("Review changes"));
  setMinimumSize(twipsToPixels(7960), twipsToPixels(3600));
  auto *Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto *grid = new QGridLayout(Frame1);
  lblChangeType = namedLabel(Frame1, "lblChangeType");
  lblReviewer = namedLabel(Frame1, "lblReviewer");
  lblTimeStamp = namedLabel(Frame1, "lblTimeStamp");
  grid->addWidget(new QLabel(QStringLiteral("Change type"), Frame1), 0, 0);
  grid->addWidget(lblChangeType, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Reviewer"), Frame1), 1, 0);
  grid->addWidget(lblReviewer, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Date+time"), Frame1), 2, 0);
  grid->addWidget(lblTimeStamp, 2, 1);
  txChange = new TextControl(Frame1);
  txChange->setObjectName(QStringLiteral("txChange"));
  txChange->setViewMode(TextControl::NormalView);
  grid->addWidget(txChange, 3, 0, 1, 2);
  grid->setRowStretch(3, 1);
  grid->setColumnStretch(1, 1);
  auto *Frame2 = new QGroupBox(this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  auto *buttons = new QHBoxLayout(Frame2);
  cmdNext = namedButton(Frame2, "cmdNext", QStringLiteral("&Next"));
  cmdAccept = namedButton(Frame2, "cmdAccept", QStringLiteral("&Accept"));
  cmdReject = namedButton(Frame2, "cmdReject", QStringLiteral("&Reject"));
  cmdAcceptAll = namedButton(Frame2, "cmdAcceptAll", QStringLiteral("A&ccept All"));
  cmdRejectAll = namedButton(Frame2, "cmdRejectAll", QStringLiteral("R&eject All"));
  cmdClose = namedButton(Frame2, "cmdClose", QStringLiteral("Cl&ose"));
  for (QPushButton *b : {cmdNext, cmdAccept, cmdReject, cmdAcceptAll, cmdRejectAll, cmdClose}) buttons->addWidget(b);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(Frame1, 1);
  layout->addWidget(Frame2);
  connect(cmdNext, &QPushButton::clicked, this, [this] { GotoNextChange(); });
  connect(cmdAccept, &QPushButton::clicked, this, [this] { AcceptOrReject(true); });
  connect(cmdReject, &QPushButton::clicked, this, [this] { AcceptOrReject(false); });
  connect(cmdAcceptAll, &QPushButton::clicked, this, [this] { ResolveAllChanges(true); });
  connect(cmdRejectAll, &QPushButton::clicked, this, [this] { ResolveAllChanges(false); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);

  // The first change at or after the caret; none leaves the labels empty
  // and "&Next" begins again from the first change.
  current_ = firstChangeFrom(document_, document_.selStart());
  next_ = document_.trackChangeNext(current_);
  if (current_ > 0) ShowChange(current_);
  enableAnswers();
  resize(twipsToPixels(7960), twipsToPixels(4400));
  restorePlace(*this, form_.place);
  ApplyWindowStyle(this);
}

void frmReviewTrackedChanges::showModal(TextControl &document, ReviewChangesForm form, QWidget *parent) {
  const KeptPlace place = form.place;
  frmReviewTrackedChanges window(document, std::move(form), parent);
  runModal(window);
  keepPlace(window, place);
}

void frmReviewTrackedChanges::enableAnswers() {
  const bool any = current_ > 0;
  cmdAccept->setEnabled(any);
  cmdReject->setEnabled(any);
}

void frmReviewTrackedChanges::ShowChange(int id) {
  selectTrackChange(document_, id);
  txChange->setText(QString());
  txChange->setSelStart(0);
  txChange->setRtfSelText(document_.rtfSelText());
  txChange->setSelStart(0);
  lblChangeType->setText(trackChangeKindText(document_.trackChangeKind(id)));
  lblReviewer->setText(trackChangeShownAuthor(document_, id, form_.fallbackAuthor));
  lblTimeStamp->setText(trackChangeTimeText(document_.trackChangeTime(id)));
}

void frmReviewTrackedChanges::GotoNextChange() {
  current_ = next_ != 0 ? next_ : document_.trackChangeNext(0);
  next_ = document_.trackChangeNext(current_);
  if (current_ > 0) ShowChange(current_);
  enableAnswers();
}

void frmReviewTrackedChanges::AcceptOrReject(bool accept) {
  if (current_ <= 0) return;
  const int before = document_.trackChangeCount();
  const bool taken = document_.trackChangeAccept(current_, accept) && document_.trackChangeCount() < before;
  if (form_.markAltered) form_.markAltered();
  document_.setSelLength(0);
  if (taken) {
    // The change after it now has its number.
    next_ = current_ <= document_.trackChangeCount() ? current_ : 0;
  } else {
    tellRefusedChanges({0, 1}, accept, RefusedChange::GoOnPast);
  }
  GotoNextChange();
  if (document_.trackChangeCount() == 0 || current_ <= 0) close();
}

void frmReviewTrackedChanges::ResolveAllChanges(bool accept) {
  const ResolvedChanges done = resolveAllChanges(document_, accept, form_.onRefusal);
  if (form_.markAltered) form_.markAltered();
  tellRefusedChanges(done, accept, form_.onRefusal);
  close();
}

// --- frmAskInsertDelete ---

frmAskInsertDelete::frmAskInsertDelete(const QString &kind, const QByteArray &rtf, const QString &author,
                                       const QString &time, const AskInsertDeleteForm &form, QWidget *parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("frmAskInsertDelete"));
  setWindowTitle(QStringLiteral("Tracked change"));
  setMinimumSize(twipsToPixels(6200), twipsToPixels(3800));
  lblType = namedLabel(this, "lblType", QStringLiteral("Accept this ") + kind + QStringLiteral(" ?"));
  lblUsers = namedLabel(this, "lblUsers", author.isEmpty() ? QStringLiteral("Unidentified") : author);
  lblTime = namedLabel(this, "lblTime", time);
  TXTextControl1 = new TextControl(this);
  TXTextControl1->setObjectName(QStringLiteral("TXTextControl1"));
  showChangeUnmarked(*TXTextControl1, rtf, kind == QLatin1String("INSERTION"));
  const QString counted = TXTextControl1->text();
  TXTextControl1->setSelStart(0);
  TXTextControl1->setSelLength(0);
  TXTextControl1->setSelText(changeCountLine(counted, kind) + QStringLiteral("\n\n"));
  TXTextControl1->setViewMode(TextControl::NormalView);
  TXTextControl1->setDataChanged(false);
  cmdYes = namedButton(this, "cmdYes", QStringLiteral("&YES"));
  cmdNo = namedButton(this, "cmdNo", QStringLiteral("&NO"));
  cmdCancel = namedButton(this, "cmdCancel", QStringLiteral("Cancel"));
  auto *grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Reviewer"), this), 0, 0);
  grid->addWidget(lblUsers, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Date+time"), this), 1, 0);
  grid->addWidget(lblTime, 1, 1);
  grid->setColumnStretch(1, 1);
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdYes, cmdNo, cmdCancel}) buttons->addWidget(b);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(lblType);
  layout->addLayout(grid);
  layout->addWidget(TXTextControl1, 1);
  layout->addLayout(buttons);
  auto answer = [this](int value) {
    return [this, value] {
      answer_ = value;
      close();
    };
  };
  connect(cmdYes, &QPushButton::clicked, this, answer(1));
  connect(cmdNo, &QPushButton::clicked, this, answer(0));
  connect(cmdCancel, &QPushButton::clicked, this, answer(-1));
  installTrackedTextKeys(*this, *TXTextControl1, form.keyStrings, form.pageViewBackground);
  resize(twipsToPixels(7200), twipsToPixels(4800));
  ApplyWindowStyle(this);
}

int frmAskInsertDelete::ask(const QString &kind, const QByteArray &rtf, const QString &author, const QString &time,
                            const AskInsertDeleteForm &form, QWidget *parent) {
  frmAskInsertDelete window(kind, rtf, author, time, form, parent);
  restorePlace(window, form.place);
  runModal(window);
  keepPlace(window, form.place);
  return window.answer();
}

}  // namespace vh
