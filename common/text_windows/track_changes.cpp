#include "common/text_windows/track_changes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/text_helpers.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/documents/rtf_revisions.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/flow_layout.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_revisions.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/show_text_window.h"
#include "common/text_windows/text_format_helpers.h"

namespace vh {

namespace {

constexpr long kTrackingOnColour = 14801150;  // RGB 254, 216, 225

// A filter never set (0) or out of range shows both kinds.
int shownKinds(const TrackChangesForm &form) {
  const int filter = form.typeFilter ? form.typeFilter() : 3;
  return filter >= 1 && filter <= 3 ? filter : 3;
}

QString number(qint64 n) { return QLocale(QLocale::English).toString(n); }

QStringList linesOf(const QString &text) {
  static const QRegularExpression ends(QStringLiteral("\r\n|\r|\n|\u2028|\u2029"));
  return text.split(ends);
}

struct Counted {
  qint64 words = 0, characters = 0;
};

// Words as the suite counts them, characters other than line ends.
Counted counted(const QString &text) {
  QString plain = text;
  plain.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).remove(QChar(0x2028)).remove(QChar(0x2029));
  return {CountWordsInBuffer(text.toLatin1()), plain.size()};
}

// The changed text of a listed section: its lines without the headings the
// listing wrote ("=> ..." and "Document users: ...").  Counting the
// headings out by a fixed number of words per change would miscount every
// change whose author or time has another number of words.
QString trackedPartOf(const QString &section) {
  QStringList kept;
  for (const QString &line : linesOf(section))
    if (!line.startsWith(QLatin1String("=> ")) && !line.startsWith(QLatin1String("Document users: "))) kept << line;
  return kept.join(QLatin1Char('\n'));
}

QString today(const QDateTime &now) {
  return QLocale(QLocale::English).toString(now.date(), QStringLiteral("dddd, d MMMM yyyy"));
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QString &tip) {
  auto *b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setToolTip(tip);
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

// The listing's own lines in the box's plain look: written after a
// change's text, they would otherwise take its change mark.
void writePlain(TextControl &box, const QString &text) {
  QTextEdit *e = box.editor();
  const int from = e->textCursor().position();
  box.setSelText(text);
  const int to = e->textCursor().position();
  if (to <= from) return;
  QTextCursor c(e->document());
  c.setPosition(to);
  const QTextCharFormat plain = rtf::withoutRevision(c.charFormat());
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  c.setCharFormat(plain);
}

}  // namespace

QString changesSeparator() { return QStringLiteral("+-").repeated(36) + QStringLiteral("+"); }

QString trackChangesWordReport(const QString &list, const QList<std::pair<QString, QString>> &captionsAndTexts,
                               int typeFilter, const QString *selection, const QDateTime &now) {
  const QString dash = QStringLiteral("   \u2013   Characters: ");
  if (selection) {
    const Counted s = counted(*selection);
    return QStringLiteral("\r\nWords in selected text:  ") + number(s.words) + dash + number(s.characters) +
           QStringLiteral("\r\n");
  }
  QString report;
  Counted all, tracked;
  for (const auto &[caption, text] : captionsAndTexts) {
    QString section;
    const qsizetype at = list.indexOf(caption);
    if (at >= 0) {
      const qsizetype from = at + caption.size();
      const qsizetype next = list.indexOf(QStringLiteral("FILE:"), from);
      section = list.mid(from, next < 0 ? -1 : next - from);
    }
    const Counted t = counted(trackedPartOf(section));
    const Counted w = counted(text);
    report += QStringLiteral("\r\n") + changesSeparator() + QStringLiteral("\r\nFILE: ") + caption +
              QStringLiteral("\r\n");
    report += QStringLiteral("\r\nWords in Track Changes:  ") + number(t.words) + QStringLiteral("   \u2013   Characters:  ") +
              number(t.characters) + QStringLiteral("\r\n");
    report += typeFilter == 1   ? QStringLiteral("( insertions )")
              : typeFilter == 2 ? QStringLiteral("( deletions )")
                                : QStringLiteral("( insertions and deletions )");
    report += QStringLiteral("\r\n");
    report += QStringLiteral("\r\nWords in text:  ") + number(w.words) + QStringLiteral("   \u2013   Characters:  ") +
              number(qint64(text.size())) + QStringLiteral("\r\n");
    report += QStringLiteral("\r\nWords in text, less Track Changes:  ") + number(w.words - t.words) + dash +
              number(qint64(text.size()) - t.characters) + QStringLiteral("\r\n");
    all.words += w.words;
    all.characters += text.size();
    tracked.words += t.words;
    tracked.characters += t.characters;
  }
  report += QStringLiteral("\r\n") + changesSeparator() + QStringLiteral("\r\n\r\nWords in ALL texts:  ") +
            number(all.words) + QStringLiteral("   \u2013   Characters:  ") + number(all.characters) + QStringLiteral("\r\n");
  report += QStringLiteral("\r\nWords in ALL texts, less Track Changes:  ") + number(all.words - tracked.words) + dash +
            number(all.characters - tracked.characters) + QStringLiteral("\r\n");
  report += QStringLiteral("\r\n( Date: ") + today(now) + QStringLiteral(", Time: ") +
            now.time().toString(QStringLiteral("hh:mm:ss")) + QStringLiteral(" )\r\n");
  return report;
}

frmTrackChanges::frmTrackChanges(TrackChangesForm form, QWidget *parent) : QDialog(parent), form_(std::move(form)) {
  setObjectName(QStringLiteral("frmTrackChanges"));
  setWindowTitle(QStringLiteral("Track changes"));
  setSizeGripEnabled(true);
  menuBar = new QMenuBar(this);

  TXTextControl1 = new TextControl(this);
  TXTextControl1->setObjectName(QStringLiteral("TXTextControl1"));
  TXTextControl1->setZoomFactor(115);
  if (form_.prepareBox) form_.prepareBox(*TXTextControl1);
  TXButtonBar1 = new TextButtonBar(this);
  TXButtonBar1->setObjectName(QStringLiteral("TXButtonBar1"));
  TXRuler1 = new TextRuler(this);
  TXRuler1->setObjectName(QStringLiteral("TXRuler1"));
  TXStatusBar1 = new TextStatusBar(this);
  TXStatusBar1->setObjectName(QStringLiteral("TXStatusBar1"));
  TXButtonBar1->setTextControl(TXTextControl1);
  TXRuler1->setTextControl(TXTextControl1);
  TXStatusBar1->setTextControl(TXTextControl1);
  // Anything typed or pasted in the box is the box's: it needs saving.
  connect(TXTextControl1->editor(), &QTextEdit::textChanged, this, [this] {
    if (!listing_) altered_ = true;
  });

  lbltrackChanges = new QLabel(this);
  lbltrackChanges->setObjectName(QStringLiteral("lbltrackChanges"));
  cmdToggle = button(this, "cmdToggle", QStringLiteral("Track changes"), QStringLiteral("Toggle \"Track changes\""));
  cmdShowChanges = button(this, "cmdShowChanges", QStringLiteral("List changes"), QStringLiteral("Display tracked changes"));
  cmdReviewing = button(this, "cmdReviewing", QStringLiteral("Review"),
                        QStringLiteral("Close this window and begin reviewing changes"));
  cmdFind = button(this, "cmdFind", QStringLiteral("Find"), QStringLiteral("Find string in text"));
  cmdOpen = button(this, "cmdOpen", QStringLiteral("Open"), QStringLiteral("Open file"));
  cmdSave = button(this, "cmdSave", QStringLiteral("Save"), QStringLiteral("Save file"));
  cmdInfo = button(this, "cmdInfo", QStringLiteral("Info"), QStringLiteral("Info on help file"));
  cmdExplorer = button(this, "cmdExplorer", QStringLiteral("Explorer"), QStringLiteral("Load Windows Explorer"));
  cmdScanner = button(this, "cmdScanner", QStringLiteral("Small Explorer"), QStringLiteral("Small Explorer"));
  cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), QStringLiteral("Close this window"));
  cmdStopOp = button(this, "cmdStopOp", QStringLiteral("Stop"), QStringLiteral("Cancel \"List changes\""));
  cmdStopOp->hide();
  cmdRemoveMarking = button(this, "cmdRemoveMarking", QStringLiteral("Remove marking"),
                            QStringLiteral("Remove \"Track changes\" marking from text"));
  cmdWords = button(this, "cmdWords", QStringLiteral("Words"), QStringLiteral("Words in text or selection"));
  cmdRemoveMarking->setVisible(form_.removeMarking);
  cmdWords->setVisible(form_.wordReport);

  const char *optionCaptions[] = {"Insertions", "Deletions", "Both"};
  auto *types = new FlowLayout;
  types->addWidget(new QLabel(QStringLiteral("Type of tracked changes shown:"), this));
  const int filter = shownKinds(form_);
  for (int i = 0; i < 3; ++i) {
    Option1[i] = new QRadioButton(QLatin1String(optionCaptions[i]), this);
    Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
    Option1[i]->setChecked(filter == i + 1);
    types->addWidget(Option1[i]);
    connect(Option1[i], &QRadioButton::clicked, this, [this, i] {
      if (form_.setTypeFilter) form_.setTypeFilter(i + 1);
      TXTextControl1->setFocus();
    });
  }
  chkExamineAllTexts = new QCheckBox(QStringLiteral("Examine all loaded texts"), this);
  chkExamineAllTexts->setObjectName(QStringLiteral("chkExamineAllTexts"));
  chkExamineAllTexts->setVisible(bool(form_.examineAll));
  chkExamineAllTexts->setChecked(form_.examineAll && form_.examineAll());
  connect(chkExamineAllTexts, &QCheckBox::toggled, this, [this](bool on) {
    if (form_.setExamineAll) form_.setExamineAll(on);
  });
  types->addWidget(chkExamineAllTexts);

  auto *strip = new FlowLayout;
  for (QPushButton *b : {cmdOpen, cmdSave, cmdInfo, cmdFind, cmdRemoveMarking, cmdWords, cmdToggle, cmdShowChanges,
                         cmdReviewing, cmdScanner, cmdExplorer, cmdStopOp, cmdExit})
    strip->addWidget(b);
  strip->addWidget(lbltrackChanges);

  auto *margin = new QLabel(this);
  margin->setObjectName(QStringLiteral("lblLeftMargin"));
  margin->setFixedWidth(twipsToPixels(240));
  auto *row = new QHBoxLayout;
  row->addWidget(margin);
  row->addWidget(TXTextControl1, 1);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addLayout(strip);
  layout->addLayout(types);
  layout->addWidget(TXButtonBar1);
  layout->addWidget(TXRuler1);
  layout->addLayout(row, 1);
  layout->addWidget(TXStatusBar1);

  auto item = [this](QMenu *menu, const QString &caption, const QString &key, std::function<void()> run) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(caption);
    if (!key.isEmpty()) {
      a->setShortcut(QKeySequence(key));
      a->setShortcutContext(Qt::WindowShortcut);
    }
    connect(a, &QAction::triggered, this, [this, run = std::move(run)] {
      run();
      if (isVisible()) TXTextControl1->setFocus();
    });
    return a;
  };
  TextControl *t = TXTextControl1;
  const auto find = [this, t] { FindReplaceDialog::runFind(*t, this); };
  const auto table = [this, t] {
    if (!TableFormatDialog::run(*t, this)) WarnNotInTableCell();
  };
  const auto run = [](const std::function<void()> &f) {
    return [f] {
      if (f) f();
    };
  };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  item(file, QStringLiteral("&Open"), QStringLiteral("Ctrl+O"), [this] { OpenFile(); });
  item(file, QStringLiteral("&Save"), QStringLiteral("Ctrl+S"), [this] { SaveFile(); });
  item(file, QStringLiteral("&Info"), QStringLiteral("Shift+F9"), [this] { FileInfo(); });
  item(file, QStringLiteral("E&xit"), QString(), [this] { finish(-1); });
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  item(edit, QStringLiteral("&Find string"), form_.findKey, find);
  item(edit, QStringLiteral("&Replace strings"), QStringLiteral("Ctrl+R"), [this, t] { FindReplaceDialog::run(*t, this); });
  if (form_.removeMarking)
    item(edit, QStringLiteral("Remove mar&king"), QStringLiteral("Ctrl+K"), [this] { RemoveMarking(); });
  if (form_.wordReport)
    item(edit, QStringLiteral("&Words in text/selection"), QStringLiteral("Ctrl+W"), [this] { WordsInText(); });
  item(edit, QStringLiteral("&Font    ( Ctrl-1 )"), QString(), [this, t] { FontDialog::run(*t, this); });
  item(edit, QStringLiteral("&Paragraph    ( Ctrl-4 )"), QString(), [this, t] { ParagraphDialog::run(*t, this); });
  item(edit, QStringLiteral("Page &setup    ( Ctrl-7 )"), QString(), [this, t] { PageSetupDialog::run(*t, this); });
  item(edit, QStringLiteral("&Bullerts/numbering"), QString(), [this, t] { BulletsNumberingDialog::run(*t, this); });
  item(edit, QStringLiteral("&Table    ( Ctrl-Shift-3 )"), QString(), table);
  QMenu *track = menuBar->addMenu(QStringLiteral("&Track changes"));
  item(track, QStringLiteral("&Toggle state"), QStringLiteral("F12"), [this] { ToggleState(); });
  item(track, QStringLiteral("&List changes"), QStringLiteral("F5"), [this] { ListChanges(); });
  item(track, QStringLiteral("Re&view changes"), QStringLiteral("F8"), [this] { finish(99); });
  item(track, QStringLiteral("&Accept all"), QStringLiteral("Ctrl+F8"), [this] { finish(88); });
  item(track, QStringLiteral("&Reject all"), QStringLiteral("Shift+F8"), [this] { finish(-88); });
  item(track, QStringLiteral("&File properties"), QStringLiteral("Ctrl+Shift+F8"), run(form_.fileProperties));
  QMenu *misc = menuBar->addMenu(QStringLiteral("&Miscellaneous"));
  item(misc, form_.textEditorCaption, form_.textEditorKey, run(form_.textEditor));
  item(misc, QStringLiteral("&Small Explorer"), QStringLiteral("F9"), run(form_.smallExplorer));
  item(misc, QStringLiteral("Windows Explorer"), QStringLiteral("Ctrl+Shift+F9"), run(form_.windowsExplorer));
  // The box's own keys, less those its menu items already have (Ctrl+R);
  // Ctrl+Shift+W counts as the menu's Ctrl+W does.
  QList<QKeySequence> menuKeys;
  for (const QAction *a : menuBar->findChildren<QAction *>())
    if (!a->shortcut().isEmpty()) menuKeys << a->shortcut();
  installTrackedTextKeys(*this, *t, form_.keyStrings, form_.pageViewBackground, menuKeys);
  // Ctrl+Shift+B, I and U switch the selection's bold, italic and
  // underline: on unless fully on.
  const std::pair<const char *, std::pair<int (TextControl::*)() const, void (TextControl::*)(int)>> toggles[] = {
      {"Ctrl+Shift+B", {&TextControl::fontBold, &TextControl::setFontBold}},
      {"Ctrl+Shift+I", {&TextControl::fontItalic, &TextControl::setFontItalic}},
      {"Ctrl+Shift+U", {&TextControl::fontUnderline, &TextControl::setFontUnderline}}};
  for (const auto &[sequence, access] : toggles) {
    auto *toggle = new QAction(this);
    toggle->setShortcut(QKeySequence(QLatin1String(sequence)));
    toggle->setShortcutContext(Qt::WindowShortcut);
    addAction(toggle);
    connect(toggle, &QAction::triggered, this, [t, get = access.first, set = access.second] {
      (t->*set)((t->*get)() == 1 ? 0 : 1);
      t->setFocus();
    });
  }
  if (form_.tocMarker) {
    auto *marker = new QAction(this);
    marker->setShortcut(QKeySequence(QStringLiteral("Ctrl+6")));
    marker->setShortcutContext(Qt::WindowShortcut);
    addAction(marker);
    connect(marker, &QAction::triggered, this, [this] {
      form_.tocMarker(*TXTextControl1, this);
      TXTextControl1->setFocus();
    });
  }
  if (form_.wordReport) {
    auto *words = new QAction(this);
    words->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+W")));
    words->setShortcutContext(Qt::WindowShortcut);
    addAction(words);
    connect(words, &QAction::triggered, this, [this] { WordsInText(); });
  }
  for (auto [b, key] : {std::pair{cmdToggle, 0}, {cmdShowChanges, 1}, {cmdReviewing, 2}, {cmdFind, 3}, {cmdOpen, 4},
                        {cmdSave, 5}, {cmdInfo, 6}, {cmdExplorer, 7}, {cmdScanner, 8}, {cmdExit, 9},
                        {cmdRemoveMarking, 10}, {cmdWords, 11}}) {
    // key = key: clang before 16 refuses to capture a structured binding.
    connect(b, &QPushButton::clicked, this, [this, key = key, find, run] {
      switch (key) {
        case 0: ToggleState(); break;
        case 1: ListChanges(); break;
        case 2: finish(99); return;
        case 3: find(); break;
        case 4: OpenFile(); break;
        case 5: SaveFile(); break;
        case 6: FileInfo(); break;
        case 7: run(form_.windowsExplorer)(); break;
        case 8: run(form_.smallExplorer)(); break;
        case 9: finish(-1); return;
        case 10: RemoveMarking(); break;
        case 11: WordsInText(); break;
      }
      TXTextControl1->setFocus();
    });
  }
  connect(cmdStopOp, &QPushButton::clicked, this, [this] { stop_ = true; });

  ShowState();
  resize(twipsToPixels(12000), twipsToPixels(8000));
  if (form_.place.read) {
    const TwipsRect saved = form_.place.read();
    if (saved.width > 0 && saved.height > 0) restoreWindowPlacement(this, saved, Host::current().mainWindow());
  }
  ApplyWindowStyle(this);
  altered_ = false;
}

frmTrackChanges::~frmTrackChanges() = default;

int frmTrackChanges::showModal(TrackChangesForm form, QWidget *parent) {
  frmTrackChanges window(std::move(form), parent);
  runModal(window);
  return window.result();
}

QList<TrackedText> frmTrackChanges::listedTexts() const {
  const QList<TrackedText> all = form_.texts ? form_.texts() : QList<TrackedText>{};
  const bool every = form_.examineAll && form_.examineAll();
  QList<TrackedText> listed;
  for (const TrackedText &t : all)
    if (t.text && (t.active || every)) listed << t;
  return listed;
}

TextControl *frmTrackChanges::activeText() const {
  for (const TrackedText &t : form_.texts ? form_.texts() : QList<TrackedText>{})
    if (t.active) return t.text;
  return nullptr;
}

// The label tells whether the active text itself records changes; a
// setting that texts take when they load may say otherwise.
void frmTrackChanges::ShowState() {
  TextControl *text = activeText();
  const bool on = text && text->isTrackChangesEnabled();
  lbltrackChanges->setText(on ? QStringLiteral("YES") : QStringLiteral("NO"));
  paintWidgetBackground(cmdToggle, on ? kTrackingOnColour : 16777215L);
}

void frmTrackChanges::ToggleState() {
  if (TextControl *text = activeText(); text && form_.setTracking) form_.setTracking(*text, !text->isTrackChangesEnabled());
  ShowState();
}

void frmTrackChanges::listChange(const TrackedText &text, int id, int filter) {
  if (id == lastListed_) return;
  TextControl &t = *text.text;
  const int kind = t.trackChangeKind(id);
  selectTrackChange(t, id);
  const QString fallback = form_.fallbackAuthor ? form_.fallbackAuthor(t) : QString();
  const QString author = trackChangeShownAuthor(t, id, fallback);
  const QString type = kind == 1 ? QStringLiteral("INSERTION") : QStringLiteral("DELETION ");
  const bool shown = (kind == 1 && (filter == 1 || filter == 3)) || (kind == 2 && (filter == 2 || filter == 3));
  if (shown) {
    writePlain(*TXTextControl1, QStringLiteral("\n\n=> ") + type + QStringLiteral("  ( ") + author +
                               QStringLiteral(",  ") + trackChangeTimeText(t.trackChangeTime(id)) +
                               QStringLiteral(" )\n\n"));
    TXTextControl1->setRtfSelText(t.rtfSelText());
  }
  lastListed_ = id;
}

void frmTrackChanges::ListChanges() {
  if (listing_) return;
  if (!firstListing_) {
    const QString question = QStringLiteral("This operation with first delete contents of text window (not your original text)") +
                             QStringLiteral("\r\n\r\nText altered:   ") + (altered_ ? QStringLiteral("YES") : QStringLiteral("NO")) +
                             QStringLiteral("\r\n\r\nContinue ?");
    if (msgBox(question, mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) return;
  }
  firstListing_ = false;
  stop_ = false;
  listing_ = true;
  cmdStopOp->show();
  cmdStopOp->setFocus();
  TXTextControl1->setText(QString());
  lastListed_ = -1;
  const int filter = shownKinds(form_);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  for (const TrackedText &text : listedTexts()) {
    if (stop_) break;
    TextControl &t = *text.text;
    if (t.trackChangeNext(0) == 0) continue;
    // Listing selects each change: the text gets its caret back after.
    const int caret = t.selStart(), length = t.selLength();
    writePlain(*TXTextControl1, QStringLiteral("\n\n") + changesSeparator() + QStringLiteral("\r\nFILE: ") + text.caption);
    const QString users = trackChangeUsers(t);
    if (!users.isEmpty()) writePlain(*TXTextControl1, QStringLiteral("\nDocument users: ") + users + QStringLiteral("\n\n"));
    lastListed_ = -1;
    for (int id = t.trackChangeNext(0); id != 0 && !stop_; id = t.trackChangeNext(id)) {
      QApplication::processEvents();
      if (stop_) break;
      listChange(text, id, filter);
    }
    t.setSelStart(caret);
    t.setSelLength(length);
  }
  QApplication::restoreOverrideCursor();
  TXTextControl1->setSelStart(0);
  TXTextControl1->setSelLength(0);
  TXTextControl1->setFocus();
  listing_ = false;
  altered_ = true;
  if (stop_) OperationCancelled();
  stop_ = false;
  cmdStopOp->hide();
}

void frmTrackChanges::OperationCancelled() {
  msgBox(QStringLiteral("Operation cancelled by user."), mb::OkOnly | mb::Information);
}

void frmTrackChanges::RemoveMarking() {
  if (msgBox(QStringLiteral("Remove any marking in text window ?"), mb::YesNo | mb::Question) != mb::Yes) return;
  // Insertions stay and deletions go back, each change once: one the box
  // will not take is passed, so the run always ends.
  int lastKept = 0;
  for (int id = TXTextControl1->trackChangeNext(0); id != 0; id = TXTextControl1->trackChangeNext(lastKept)) {
    const int before = TXTextControl1->trackChangeCount();
    const int kind = TXTextControl1->trackChangeKind(id);
    const bool taken = (kind == 1 || kind == 2) && TXTextControl1->trackChangeAccept(id, kind == 1) &&
                       TXTextControl1->trackChangeCount() < before;
    if (!taken) lastKept = id;
  }
  altered_ = true;
}

void frmTrackChanges::WordsInText() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString report;
  if (TXTextControl1->selLength() > 0) {
    const QString selected = TXTextControl1->selText();
    report = trackChangesWordReport(QString(), {}, 0, &selected, QDateTime::currentDateTime());
  } else {
    QList<std::pair<QString, QString>> texts;
    for (const TrackedText &t : listedTexts()) texts.append({t.caption, t.text->text()});
    const int filter = shownKinds(form_);
    report = trackChangesWordReport(TXTextControl1->text(), texts, filter, nullptr, QDateTime::currentDateTime());
  }
  QApplication::restoreOverrideCursor();
  frmShowText::showModal(windowTitle(), report, this);
}

void frmTrackChanges::OpenFile() {
  TextWindowPick pick;
  pick.pattern = QStringLiteral("*.rtf;*.doc;*.docx");
  pick.title = QStringLiteral("Load text file");
  pick.proposed = form_.infoPath ? form_.infoPath() : QString();
  const std::optional<QString> chosen = pickTextWindowFile(pick);
  if (!chosen || chosen->isEmpty() || !QFileInfo(*chosen).isFile()) return;
  listing_ = true;
  const int format = TextFormatFromExtension(*chosen, 0);
  const bool loaded = loadTextWithPage(*TXTextControl1, *chosen, format);
  listing_ = false;
  if (!loaded) return;
  // What the box could not take from the file (pictures, objects, what a
  // conversion leaves out) would be gone from it, saved over it.
  loadedPath_ = *chosen;
  loadLoss_ = LoadedFileLoss(*TXTextControl1, *chosen, format, false, true);
  if (form_.setInfoPath) form_.setInfoPath(*chosen);
  setWindowTitle(*chosen);
  TXTextControl1->setViewMode(TextControl::NormalView);
  altered_ = false;
}

bool frmTrackChanges::SaveFile() {
  TextWindowPick pick;
  pick.save = true;
  pick.pattern = QStringLiteral("*.rtf");
  pick.title = QStringLiteral("Save text to disk");
  pick.proposed = form_.infoPath ? form_.infoPath() : QString();
  const std::optional<QString> chosen = pickTextWindowFile(pick);
  if (!chosen || chosen->isEmpty()) return false;
  if (!loadLoss_.isEmpty() && WritesOverLoadedFile(*chosen, loadedPath_)) {
    SayNotSavedOverLoadedFile(*chosen, loadLoss_, this);
    return false;
  }
  // A text a document window holds is that window's to save.
  if (SayIfDocumentWindowHolds(*chosen, this)) return false;
  if (form_.setInfoPath) form_.setInfoPath(*chosen);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool saved = saveTextWithPage(*TXTextControl1, *chosen, TextFormatFromExtension(*chosen, 0));
  QApplication::restoreOverrideCursor();
  // A save that failed has been told by the control; the text stays
  // altered, so that closing still asks.
  if (!saved) return false;
  altered_ = false;
  setWindowTitle(*chosen);
  return true;
}

void frmTrackChanges::FileInfo() {
  const QString path = form_.infoPath ? form_.infoPath() : QString();
  const QFileInfo f(path);
  const QDateTime now = QDateTime::currentDateTime();
  QString folder = QDir::toNativeSeparators(f.absolutePath());
  if (!folder.endsWith(QDir::separator())) folder += QDir::separator();
  const QString body = QStringLiteral("\r\nName   ") + f.fileName() + QStringLiteral("\r\nArchived   ") +
                       (f.exists() ? f.lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) : QString()) +
                       QStringLiteral("\r\nFile size   ") + number(f.exists() ? f.size() : 0) +
                       QStringLiteral("\r\nFolder   ") + (path.isEmpty() ? QString() : folder) +
                       QStringLiteral("\r\nTime   ") + now.time().toString(QStringLiteral("hh:mm:ss")) +
                       QStringLiteral("\r\nDate   ") + today(now) + QStringLiteral("\r\n");
  frmShowText::showModal(windowTitle(), body, this);
}

void frmTrackChanges::finish(int result) {
  result_ = result;
  close();
}

void frmTrackChanges::reject() {
  // Esc on the stop button stops a listing; elsewhere it closes.
  if (listing_) {
    stop_ = true;
    return;
  }
  close();
}

void frmTrackChanges::closeEvent(QCloseEvent *event) {
  if (listing_) {
    stop_ = true;
    event->ignore();
    return;
  }
  if (altered_ && msgBox(QStringLiteral("Text box filled/altered. Save it to disk?") + QStringLiteral("\r\n\r\n") +
                             QStringLiteral("(\"Yes\" stops unload to allow you to save the text.)"),
                         mb::YesNo | mb::Question) == mb::Yes) {
    // The window stays: none of its commands has been handed on.
    result_ = -1;
    event->ignore();
    return;
  }
  if (form_.place.write) form_.place.write(placementOf(this));
  event->accept();
  done(QDialog::Accepted);
}

}  // namespace vh
