#include "word_processor/editing_aids/numbering_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/rtf_formats.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"

namespace vh::scribe {

namespace {

constexpr int kMarkerLine = 144, kClipLine = 145, kDelimLeftLine = 146, kDelimRightLine = 147,
              kCollectLine = 1025, kRetainLine = 1026;
constexpr int kStop = 27;

TextControl *activeText() {
  DocumentWindowBase *doc = ActiveDocument();
  return doc ? doc->TXTextControl1 : nullptr;
}

// Whole numbers of the start value box; 0 for anything else.
qint64 startValueOf(const QString &text) {
  bool ok = false;
  const qint64 v = text.trimmed().toLongLong(&ok);
  return ok ? v : 0;
}

}  // namespace

frmNumbering::frmNumbering(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmNumbering"));
  setWindowTitle(QStringLiteral("Replace embedded markers by text clip"));
  Global &g = G();
  auto *grid = new QGridLayout(this);
  int row = 0;
  auto box = [&](QLineEdit *&b, const char *name, const char *caption, const char *example) {
    b = new QLineEdit(this);
    b->setObjectName(QLatin1String(name));
    grid->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
    grid->addWidget(b, row, 1);
    if (example) grid->addWidget(new QLabel(QString::fromUtf8(example), this), row, 2);
    ++row;
  };
  box(txtMarker, "txtMarker", "Marker", "E.g.: T ??");
  box(txtTextClip, "txtTextClip", "Text clip", "E.g.: Table 1, etc.");
  box(txtStartValue, "txtStartValue", "Start value", "Counter placeholder: #");
  box(txtDelimLeft, "txtDelimLeft", "Left delimiter", "E.g.: [#] = 1,2,3, etc.: ((?\?)) = MyText, etc.");
  box(txtDelimRight, "txtDelimRight", "Right delimter", nullptr);
  auto check = [&](QCheckBox *&c, const char *name, const char *caption) {
    c = new QCheckBox(QString::fromLatin1(caption), this);
    c->setObjectName(QLatin1String(name));
    grid->addWidget(c, row++, 0, 1, 3);
  };
  check(chkConfirm, "chkConfirm", "&Confirm replacements");
  check(chkCollectMarkerLinesInList, "chkCollectMarkerLinesInList", "Collect &lines with finds in list");
  check(chkRetainDelimiters, "chkRetainDelimiters", "&Retain delimiters");
  auto button = [&](QPushButton *&b, const char *name, const char *caption) {
    b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    grid->addWidget(b, row++, 0, 1, 3);
  };
  button(cmdStart, "cmdStart", "&Replace markers by text clips");
  button(cmdReplace, "cmdReplace", "&Replace delimited text by text clip, e.g. for renumbering");
  button(cmdRevert, "cmdRevert", "Re&vert text clips to markers");
  txtCollectFinds = new QPlainTextEdit(this);
  txtCollectFinds->setObjectName(QStringLiteral("txtCollectFinds"));
  grid->addWidget(txtCollectFinds, row++, 0, 1, 3);
  auto *buttons = new QHBoxLayout;
  auto small = [&](QPushButton *&b, const char *name, const char *caption) {
    b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    buttons->addWidget(b);
  };
  small(cmdTextToClipboard, "cmdTextToClipboard", "&Text contents to clipboard");
  small(cmdHelp, "cmdHelp", "&Help");
  small(cmdScratchpad, "cmdScratchpad", "Scratchpad");
  small(cmdExit, "cmdExit", "E&xit this level");
  grid->addLayout(buttons, row, 0, 1, 3);

  txtStartValue->setText(QStringLiteral("1"));
  txtMarker->setText(g.settings.text(kMarkerLine));
  txtTextClip->setText(g.settings.text(kClipLine));
  txtDelimLeft->setText(g.settings.text(kDelimLeftLine));
  txtDelimRight->setText(g.settings.text(kDelimRightLine));
  chkConfirm->setChecked(true);
  chkCollectMarkerLinesInList->setChecked(g.settings.number(kCollectLine) == 1);
  chkRetainDelimiters->setChecked(g.settings.number(kRetainLine) == 1);
  connect(txtMarker, &QLineEdit::textChanged, this, [](const QString &t) { G().settings.set(kMarkerLine, t); });
  connect(txtDelimLeft, &QLineEdit::textChanged, this, [](const QString &t) { G().settings.set(kDelimLeftLine, t); });
  connect(txtDelimRight, &QLineEdit::textChanged, this, [](const QString &t) { G().settings.set(kDelimRightLine, t); });
  connect(chkCollectMarkerLinesInList, &QCheckBox::clicked, this, [](bool on) { G().settings.set(kCollectLine, on ? 1 : 0); });
  connect(chkRetainDelimiters, &QCheckBox::clicked, this, [](bool on) { G().settings.set(kRetainLine, on ? 1 : 0); });
  connect(cmdStart, &QPushButton::clicked, this, &frmNumbering::cmdStart_Click);
  connect(cmdReplace, &QPushButton::clicked, this, &frmNumbering::cmdReplace_Click);
  connect(cmdRevert, &QPushButton::clicked, this, &frmNumbering::cmdRevert_Click);
  connect(cmdTextToClipboard, &QPushButton::clicked, this, &frmNumbering::cmdTextToClipboard_Click);
  connect(cmdHelp, &QPushButton::clicked, this, [this] { ShowFindReplaceHelp(this); });
  connect(cmdScratchpad, &QPushButton::clicked, this, [] { RunTextEditor(); });
  connect(cmdExit, &QPushButton::clicked, this, &frmNumbering::cmdExit_Click);
  cmdExit->installEventFilter(this);
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  resize(sizeHint().expandedTo(QSize(560, 480)));
  CentreFormOnScreen(this, parent);
}

void frmNumbering::showModal(QWidget *parent) {
  frmNumbering w(parent);
  runModal(w);
}

bool frmNumbering::eventFilter(QObject *watched, QEvent *event) {
  if (watched == cmdExit && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    StopRequest = kStop;
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmNumbering::reject() {
  if (running_) {
    StopRequest = kStop;
    return;
  }
  QDialog::reject();
}

void frmNumbering::done(int r) {
  if (running_) {
    StopRequest = kStop;
    return;
  }
  G().settings.set(kMarkerLine, txtMarker->text());
  G().settings.set(kClipLine, txtTextClip->text());
  QDialog::done(r);
}

void frmNumbering::cmdExit_Click() {
  if (running_) StopRequest = kStop;
  else reject();
}

void frmNumbering::cmdTextToClipboard_Click() {
  if (txtCollectFinds->toPlainText().isEmpty()) {
    msgBox(QStringLiteral("Text box empty."), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  QApplication::clipboard()->setText(txtCollectFinds->toPlainText());
  ShowClipboardContents();
}

void frmNumbering::ReportReplacements(qint64 count) {
  msgBox(QStringLiteral("Replacements made: ") + QLatin1Char(' ') + QString::number(count) + QStringLiteral("\r\n"),
         mb::OkOnly | mb::Exclamation, QString(), this);
  MarkActiveTextAltered();
  if (TextControl *t = activeText()) t->setDataChanged(true);
}

void frmNumbering::ReportClipsInserted(qint64 count) {
  msgBox(QStringLiteral("Text clip inserted ") + QLatin1Char(' ') + QString::number(count) + QStringLiteral(" times.\r\n"),
         mb::OkOnly | mb::Information, QString(), this);
  MarkActiveTextAltered();
  if (TextControl *t = activeText()) t->setDataChanged(true);
}

bool frmNumbering::yieldAndStop() {
  static QElapsedTimer clock;
  if (!clock.isValid() || clock.elapsed() >= 30) {
    QApplication::processEvents();
    clock.restart();
  }
  return StopRequest == kStop;
}

void frmNumbering::beginRun() {
  running_ = true;
  cmdExit->setText(QStringLiteral("Escape = Stop"));
  cmdExit->setFocus();
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

void frmNumbering::endRun(TextControl *t, int outset) {
  if (t) {
    t->setFocus();
    t->setSelStart(std::min(outset, t->textLength()));
    t->setSelLength(0);
  }
  running_ = false;
  cmdExit->setText(QStringLiteral("E&xit"));
  QApplication::restoreOverrideCursor();
}

int frmNumbering::confirm() {
  if (!chkConfirm->isChecked()) return mb::Yes;
  return msgBox(QStringLiteral("Replace this instance?"), mb::YesNoCancel | mb::Question | mb::DefaultButton2, QString(),
                this);
}

namespace {

// The places of the text as Qt counts them, one for each paragraph end.
QString documentText(TextControl &t) { return t.document()->toRawText(); }

bool endsLine(QChar c) { return c == u'\n' || c == QChar(QChar::ParagraphSeparator) || c == QChar(QChar::LineSeparator); }

// The stretches of the text that belong to a footnote, endnote, header or
// footer (their text stands inline, each character marked with its note),
// and the notes' references, in text order, each with what it belongs to.
struct NoteStretch {
  int from = 0, to = 0;
  int kind = 0, serial = 0;  // a reference: kind -1 and its place
};
QList<NoteStretch> noteStretches(const QTextDocument &doc) {
  QList<NoteStretch> out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const QTextCharFormat format = f.charFormat();
      const bool note = format.hasProperty(rtf::kNoteKindProperty);
      if (!note && !format.boolProperty(rtf::kAutoNumberProperty)) continue;
      const int kind = note ? format.intProperty(rtf::kNoteKindProperty) : -1,
                serial = note ? format.intProperty(rtf::kNoteSerialProperty) : f.position();
      if (!out.isEmpty() && out.back().to == f.position() && out.back().kind == kind && out.back().serial == serial)
        out.back().to = f.position() + f.length();
      else
        out.append({f.position(), f.position() + f.length(), kind, serial});
    }
  return out;
}

// The note a place of the text belongs to, or -1 for the body.
qsizetype noteAt(const QList<NoteStretch> &notes, qsizetype at) {
  const auto after = std::upper_bound(notes.cbegin(), notes.cend(), at,
                                      [](qsizetype place, const NoteStretch &n) { return place < n.from; });
  if (after == notes.cbegin()) return -1;
  const auto holding = std::prev(after);
  return at < holding->to ? holding - notes.cbegin() : -1;
}

// Whether [from, to) begins and ends in different notes or references, or
// in one of them and in the body: replaced in one piece, it would take part
// of a note, or a reference without its note.  One that holds a reference
// and its note whole takes the footnote with it, as a deletion does.
bool cutsANote(const QList<NoteStretch> &notes, qsizetype from, qsizetype to) {
  return !notes.isEmpty() && noteAt(notes, from) != noteAt(notes, to - 1);
}

}  // namespace

int frmNumbering::askAndApply(TextControl &t, const ClipEdit &edit, qsizetype now) {
  QTextCursor c(t.document());
  c.setPosition(int(now));
  c.setPosition(int(now + edit.length), QTextCursor::KeepAnchor);
  t.editor()->setTextCursor(c);
  t.editor()->ensureCursorVisible();
  const int answer = confirm();
  if (answer == mb::Yes) c.insertText(edit.insert);
  return answer;
}

ClipRun frmNumbering::runClips(TextControl &t, const std::function<ClipRun(const QString &, qsizetype,
                                                                             const ClipQuestion &,
                                                                             const std::function<bool()> &)> &run) {
  const QString text = documentText(t);
  const qsizetype from = t.editor()->textCursor().selectionStart();
  const bool confirming = chkConfirm->isChecked();
  ClipQuestion ask;
  if (confirming) ask = [this, &t](const ClipEdit &edit, qsizetype now) { return askAndApply(t, edit, now); };
  const ClipRun r = run(text, from, ask, [this] { return !yieldAndStop(); });
  // Unattended, the whole run is one edit, made once the text was read.
  if (!confirming) applyClipEdits(*t.document(), r.edits);
  return r;
}

void frmNumbering::cmdStart_Click() {
  if (running_) return;
  TextControl *t = activeText();
  const int asked = msgBox(QStringLiteral("Insert numbering now ?"), mb::YesNo | mb::Question, QString(), this);
  StopRequest = -1;
  if (asked != mb::Yes || !t) {
    if (t) t->setFocus();
    return;
  }
  beginRun();
  txtCollectFinds->clear();
  const int outset = t->selStart();
  const qint64 start = startValueOf(txtStartValue->text());
  const QString marker = txtMarker->text(), clip = txtTextClip->text();
  if (!textClipMarkersProblem(marker, clip).isEmpty() || start <= 0) {
    msgBox(QStringLiteral("Please check the settings before starting.\r\n\r\nIs the Marker correct and have you entered a Text Clip ?"),
           mb::OkOnly | mb::Exclamation, QString(), this);
    endRun(t, outset);
    return;
  }
  const ClipRun r = runClips(*t, [&](const QString &text, qsizetype from, const ClipQuestion &ask,
                                     const std::function<bool()> &keepGoing) {
    return markersToClips(text, from, marker, clip, start, ask, keepGoing);
  });
  if (chkCollectMarkerLinesInList->isChecked() && !r.edits.isEmpty()) {
    // Each clip's line from the clip on, in the text as the run left it.
    const QString now = documentText(*t);
    QString collected;
    qsizetype shift = 0;
    for (const ClipEdit &e : r.edits) {
      const qsizetype at = e.at + shift;
      shift += e.insert.size() - e.length;
      qsizetype end = at + e.insert.size();
      while (end < now.size() && !endsLine(now[end])) ++end;
      collected += (end < now.size() ? now.mid(at, end - at) : QString()) + QLatin1Char('\n');
    }
    txtCollectFinds->setPlainText(collected);
  }
  const bool stopped = StopRequest == kStop;
  endRun(t, outset);
  if (stopped) msgBox(QStringLiteral("User aborted process !"), mb::OkOnly | mb::Exclamation, QString(), this);
  else ReportClipsInserted(r.edits.size());
}

void frmNumbering::cmdReplace_Click() {
  if (running_) return;
  TextControl *t = activeText();
  const int asked = msgBox(QStringLiteral("Do replacements now ?"), mb::YesNo | mb::Question, QString(), this);
  StopRequest = -1;
  if (asked != mb::Yes || !t) {
    if (t) t->setFocus();
    return;
  }
  const QString left = txtDelimLeft->text(), right = txtDelimRight->text(), clip = txtTextClip->text();
  if (const QString problem = textClipDelimitersProblem(left, right); !problem.isEmpty()) {
    msgBox(problem, mb::OkOnly | mb::Exclamation, QString(), this);
    t->setFocus();
    return;
  }
  beginRun();
  const int outset = t->selStart();
  const qint64 start = startValueOf(txtStartValue->text());
  const bool retain = chkRetainDelimiters->isChecked();
  // A stretch that cuts a note or its reference off is passed over.
  const QList<NoteStretch> notes = noteStretches(*t->document());
  const auto cutsNote = [&notes](qsizetype from, qsizetype to) { return cutsANote(notes, from, to); };
  const ClipRun r = runClips(*t, [&](const QString &text, qsizetype from, const ClipQuestion &ask,
                                     const std::function<bool()> &keepGoing) {
    return delimitedToClips(text, from, left, right, clip, start, retain, ask, keepGoing, cutsNote);
  });
  const bool stopped = StopRequest == kStop;
  endRun(t, outset);
  if (stopped) msgBox(QStringLiteral("User aborted process!"), mb::OkOnly | mb::Exclamation, QString(), this);
  else ReportReplacements(r.edits.size());
}

void frmNumbering::cmdRevert_Click() {
  if (running_) return;
  TextControl *t = activeText();
  const int asked = msgBox(QStringLiteral("Revert text clips to markers ?"), mb::YesNo | mb::Question, QString(), this);
  StopRequest = -1;
  if (asked != mb::Yes || !t) {
    if (t) t->setFocus();
    return;
  }
  const QString marker = txtMarker->text(), clip = txtTextClip->text();
  if (const QString problem = textClipRevertProblem(marker, clip); !problem.isEmpty()) {
    msgBox(problem, mb::OkOnly | mb::Exclamation, QString(), this);
    t->setFocus();
    return;
  }
  const int outset = t->selStart();
  beginRun();
  // The digits of a note's reference after a clip are no counter of it.
  const QList<NoteStretch> notes = noteStretches(*t->document());
  const auto cutsNote = [&notes](qsizetype from, qsizetype to) { return cutsANote(notes, from, to); };
  const ClipRun r = runClips(*t, [&](const QString &text, qsizetype from, const ClipQuestion &ask,
                                     const std::function<bool()> &keepGoing) {
    return clipsToMarkers(text, from, clip, marker, ask, keepGoing, cutsNote);
  });
  const qsizetype reverted = r.edits.size();
  const bool stopped = StopRequest == kStop;
  endRun(t, outset);
  if (reverted > 0) {
    MarkActiveTextAltered();
    t->setDataChanged(true);
  }
  if (stopped) {
    msgBox(QStringLiteral("User aborted process!"), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  msgBox(QString::number(reverted) + QStringLiteral(" text clips reverted to markers."), mb::OkOnly | mb::Information,
         QString(), this);
}

}  // namespace vh::scribe
