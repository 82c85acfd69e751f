#include "word_processor/editing_aids/find_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "common/text_windows/special_codes_dialog.h"
#include "word_processor/editing_aids/find_replace_strings.h"
#include "word_processor/file_choosers/scribe_picker.h"
#include "word_processor/editing_aids/unicode_convert.h"

namespace vh::scribe {

namespace {
namespace findline {
constexpr int LastFind = 246, LastReplace = 247, IgnoreCase = 106, AllTexts = 374, SectionOn = 680, EndMarker = 681,
              WithBlock = 453, UseFont = 688, FontName = 683, FontSize = 684, Attribute = 685, Place = 111,
              Top = 248, Left = 249, Width = 999, Height = 617, SelectText = 1068;
}
constexpr int kDisabledGrey = 14737632;  // light grey, a Windows colour value
}  // namespace

QString ConvertSpecialCodes(const QString &text) {
  static const struct {
    const char *code;
    const char *chars;
  } codes[] = {{"^pb", "\f"}, {"^p", "\r\n"}, {"^c", "\r"}, {"^l", "\n"}, {"^t", "\t"}, {"^vt", "\v"}};
  QString out;
  for (qsizetype i = 0; i < text.size();) {
    bool matched = false;
    for (const auto &c : codes) {
      const QLatin1String code(c.code);
      if (QStringView(text).mid(i).startsWith(code)) {
        out += QLatin1String(c.chars);
        i += code.size();
        matched = true;
        break;
      }
    }
    if (!matched) out += text[i++];
  }
  return out;
}

QStringList keepInHistory(QStringList history, const QString &entry) {
  if (!entry.isEmpty() && history.size() < kFindHistoryLimit && !history.contains(entry)) history.append(entry);
  return history;
}

QString findsInAllTextsReport(const QString &findString, int finds, int texts) {
  return QStringLiteral("No (further) find for string:\t\r\n\r\n\"") + findString + QStringLiteral("\"\r\n\r\nString found ") +
         QString::number(finds) + QStringLiteral(" times\r\n\r\nTexts searched ") + QString::number(texts) + QStringLiteral("\r\n");
}

QString fontAttributeName(int code) {
  static const char *names[] = {"Normal", "Bold", "Italic", "Underline", "Uppercase", "Lowercase", "Superscript", "Subscript", "Strikthru"};
  return code >= 1 && code <= 9 ? QLatin1String(names[code - 1]) : QString();
}

QPoint findWindowPlace(const QRect &main, const QSize &w, int place) {
  switch (place) {
    case 1: return {main.right() - w.width() + 1, main.top()};
    case 2: return {main.right() - w.width() + 1, main.bottom() - w.height() + 1};
    case 3: return {main.left(), main.bottom() - w.height() + 1};
    case 4: return main.topLeft();
    default: return {main.left() + (main.width() - w.width()) / 2, main.top() + (main.height() - w.height()) / 2};
  }
}

FindState &findState() {
  static FindState state;
  return state;
}

frmFindForm::frmFindForm(int replaceMode, const QString &preset, QWidget *parent)
    : QDialog(parent), FindReplaceMode(replaceMode), preset_(preset) {
  setObjectName(QStringLiteral("frmFindForm"));
  setWindowTitle(replaceMode == 1 ? QStringLiteral("Find and Replace") : QStringLiteral("Find"));
  ScribeSettings &s = G().settings;
  FindState &st = findState();
  st.FindCancelled = 0;
  st.FollowUpCommand = 0;
  auto *grid = new QGridLayout(this);
  auto *bar = new QMenuBar(this);
  grid->setMenuBar(bar);
  auto na = [] { ShowOptionUnavailable(); };
  auto menuItem = [&](const char *name, const QString &caption, std::function<void()> handler) {
    QAction *a = bar->addAction(caption);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, std::move(handler));
    return a;
  };
  menuItem("mnuFind", QStringLiteral("&Find"), na);
  menuItem("mnuReplace", QStringLiteral("&Replace"), na)->setEnabled(replaceMode == 1);
  menuItem("mnuConvert", QStringLiteral("Con&vert"), [this] {
    // The conversion run is part of the search, which is not built yet.
    if (frmUnicodeConvert::showModal(this) == 1) ShowOptionUnavailable();
  })->setEnabled(replaceMode == 1);
  menuItem("mnuPositionWindow", QStringLiteral("Win&dow"), [this] { StepWindowPlace(); });
  menuItem("mnuChars", QStringLiteral("&Insert"), [this] {
    if (FindReplaceMode == 1)
      msgBox(QStringLiteral("Go to Find or Replace line.\r\n\r\nPress Ctrl-I/Shift-F6 for to insert character."),
             mb::OkOnly | mb::Information);
    else
      ShowOptionUnavailable();
  });
  menuItem("mnuWordList", QStringLiteral("&Wordlist"), [this] { PickFromWordList(lastBox_); });
  menuItem("mnuStrings", QStringLiteral("&Strings"), [this] { OpenStrings(); });
  menuItem("mnuReplaceSections", QStringLiteral("&1: Replace sections"), [this] {
    findState().FollowUpCommand = 99;
    close();
  });
  menuItem("mnuReplaceWithFont", QStringLiteral("&2: Replace with font"), [this] {
    findState().FollowUpCommand = 101;
    close();
  });
  menuItem("mnuHelp", QStringLiteral("&Help"), [this] { ShowFindReplaceHelp(this); });
  menuItem("mnuExit", QStringLiteral("E&xit"), [this] { close(); });

  auto line = [&](const char *name) { return objectNamed(new QLineEdit(this), name); };
  auto button = [&](const char *name, const QString &caption, std::function<void()> handler) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, std::move(handler));
    return b;
  };
  auto check = [&](const char *name, const QString &caption) { return objectNamed(new QCheckBox(caption, this), name); };
  txtFind = line("txtFind");
  txtReplace = line("txtReplace");
  txtFindSectionEnd = line("txtFindSectionEnd");
  grid->addWidget(new QLabel(QStringLiteral("Find"), this), 0, 0);
  grid->addWidget(txtFind, 0, 1, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Replace"), this), 1, 0);
  grid->addWidget(txtReplace, 1, 1, 1, 3);
  cmdFindNext = button("cmdFindNext", QStringLiteral("Find string"), na);
  cmdReplace = button("cmdReplace", QStringLiteral("Replace"), na);
  cmdReplaceAll = button("cmdReplaceAll", QStringLiteral("Replace &All"), na);
  cmdCancel = button("cmdCancel", QStringLiteral("&Cancel"), [this] {
    findState().FindCancelled = 1;
    close();
  });
  grid->addWidget(cmdFindNext, 0, 4);
  grid->addWidget(cmdReplace, 1, 4);
  grid->addWidget(cmdReplaceAll, 2, 4);
  grid->addWidget(cmdCancel, 3, 4);
  chkCase = check("chkCase", QStringLiteral("Case-sensitive search, F3"));
  chkAllTexts = check("chkAllTexts", QStringLiteral("Search through all texts, F6"));
  chkFindSection = check("chkFindSection", QStringLiteral("Find section; End &marker"));
  chkReplaceFindsWithBlock = check("chkReplaceFindsWithBlock", QStringLiteral("Replace finds with text bloc&k"));
  chkUseFontForReplace = check("chkUseFontForReplace", QStringLiteral("Us&e this font"));
  grid->addWidget(chkCase, 2, 0, 1, 2);
  grid->addWidget(chkAllTexts, 2, 2, 1, 2);
  grid->addWidget(chkFindSection, 3, 0, 1, 2);
  grid->addWidget(txtFindSectionEnd, 3, 2, 1, 2);
  grid->addWidget(chkReplaceFindsWithBlock, 4, 0, 1, 2);
  grid->addWidget(chkUseFontForReplace, 4, 2, 1, 2);
  txtFontName = line("txtFontName");
  txtFontSize = line("txtFontSize");
  txtFontAttr = line("txtFontAttr");
  for (QLineEdit *b : {txtFontName, txtFontSize, txtFontAttr}) b->setReadOnly(true);
  lblColour = objectNamed(new QLabel(QStringLiteral("    "), this), "lblColour");
  grid->addWidget(txtFontName, 5, 0);
  grid->addWidget(txtFontSize, 5, 1);
  grid->addWidget(txtFontAttr, 5, 2);
  grid->addWidget(lblColour, 5, 3);
  cmdFontSizeAttr = button("cmdFontSizeAttr", QStringLiteral("Fon&t"), na);
  grid->addWidget(cmdFontSizeAttr, 5, 4);
  UserHistory = objectNamed(new QListWidget(this), "UserHistory");
  grid->addWidget(UserHistory, 6, 0, 4, 4);
  cmdCopyToFind = button("cmdCopyToFind", QStringLiteral("To Fi&nd"), [this] { CopyHistoryTo(txtFind); });
  cmdCopyToReplace = button("cmdCopyToReplace", QStringLiteral("Cop&y to Replace"), [this] { CopyHistoryTo(txtReplace); });
  cmdClearHist = button("cmdClearHist", QStringLiteral("C&lear"), [this] { ClearHistory(); });
  cmdFlip = button("cmdFlip", QStringLiteral("Flip"), [this] { Flip(); });
  cmdGotoTop = button("cmdGotoTop", QStringLiteral("&Goto top"), [this] { GotoTop(); });
  cmdGotoOutset = button("cmdGotoOutset", QStringLiteral("O&utset"), [this] { GotoOutset(); });
  cmdSpecial = button("cmdSpecial", QStringLiteral("S&pecial"), [this] { InsertSpecialCode(); });
  cmdWordList = button("cmdWordList", QStringLiteral("W&ord list"), [this] { WordListToBoxes(); });
  int row = 6;
  for (QPushButton *b : {cmdCopyToFind, cmdCopyToReplace, cmdClearHist, cmdFlip}) grid->addWidget(b, row++, 4);
  grid->addWidget(cmdGotoTop, 10, 0);
  grid->addWidget(cmdGotoOutset, 10, 1);
  grid->addWidget(cmdSpecial, 10, 2);
  grid->addWidget(cmdWordList, 10, 3);
  Image1 = objectNamed(new QToolButton(this), "Image1");
  Image2 = objectNamed(new QToolButton(this), "Image2");
  Image1->setArrowType(Qt::DownArrow);
  Image2->setArrowType(Qt::UpArrow);
  grid->addWidget(Image1, 10, 4);
  grid->addWidget(Image2, 10, 4);
  connect(Image1, &QToolButton::clicked, this, [this] { SetDirection(true); });
  connect(Image2, &QToolButton::clicked, this, [this] { SetDirection(false); });
  connect(UserHistory, &QListWidget::itemDoubleClicked, this, [this] { TakeHistoryEntry(); });
  connect(txtFind, &QLineEdit::textChanged, this, [this](const QString &t) { cmdFindNext->setEnabled(!t.isEmpty()); });
  connect(chkCase, &QCheckBox::clicked, this, [](bool on) { G().settings.set(findline::IgnoreCase, on ? 0 : 1); });
  connect(chkAllTexts, &QCheckBox::clicked, this, [](bool on) { G().settings.set(findline::AllTexts, on ? 1 : 0); });
  connect(chkFindSection, &QCheckBox::clicked, this, [](bool on) { G().settings.set(findline::SectionOn, on ? 1 : 0); });
  connect(chkReplaceFindsWithBlock, &QCheckBox::clicked, this, [](bool on) { G().settings.set(findline::WithBlock, on ? 1 : 0); });
  connect(chkUseFontForReplace, &QCheckBox::clicked, this, [](bool on) { G().settings.set(findline::UseFont, on ? 1 : 0); });
  lastBox_ = txtFind;
  for (QLineEdit *b : {txtFind, txtReplace, txtFindSectionEnd}) b->installEventFilter(this);

  // Load: the boxes and options from what was kept.
  if (replaceMode == 1) s.set(findline::AllTexts, 0);
  txtFind->setText(s.text(findline::LastFind));
  txtReplace->setText(s.text(findline::LastReplace));
  txtFindSectionEnd->setText(s.text(findline::EndMarker));
  chkCase->setChecked(s.number(findline::IgnoreCase) != 1);
  chkAllTexts->setChecked(s.number(findline::AllTexts) == 1);
  chkFindSection->setChecked(s.number(findline::SectionOn) == 1);
  chkReplaceFindsWithBlock->setChecked(s.number(findline::WithBlock) == 1);
  chkUseFontForReplace->setChecked(s.number(findline::UseFont) == 1);
  txtFontName->setText(s.text(findline::FontName));
  txtFontSize->setText(s.number(findline::FontSize) > 0 ? QString::number(s.number(findline::FontSize)) : QString());
  txtFontAttr->setText(fontAttributeName(int(s.number(findline::Attribute))));
  UserHistory->addItems(st.SearchHistoryText.split(QLatin1Char('\r'), Qt::SkipEmptyParts));
  Image2->hide();
  if (replaceMode != 1) {
    // Find only: the replace side is greyed and out of use.
    const QString grey = QStringLiteral("background: #%1").arg(QString::number(kDisabledGrey & 0xFFFFFF, 16));
    for (QWidget *w : std::initializer_list<QWidget *>{txtReplace, txtFindSectionEnd, cmdReplace, cmdReplaceAll}) {
      w->setEnabled(false);
      if (qobject_cast<QLineEdit *>(w)) w->setStyleSheet(grey);
    }
  }
  cmdFindNext->setEnabled(!txtFind->text().isEmpty());
  const int w = int(s.number(findline::Width)), h = int(s.number(findline::Height));
  resize(w > 0 ? twipsToPixels(w) : 560, h > 0 ? twipsToPixels(h) : 420);
  ApplyWindowStyle(this);
}

void frmFindForm::showModal(int replaceMode, const QString &preset, QWidget *parent) {
  frmFindForm window(replaceMode, preset, parent ? parent : Host::current().mainWindow());
  runModal(window);
}

void frmFindForm::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (!firstActivation_) return;
  firstActivation_ = false;
  PositionWindow();
  if (!preset_.trimmed().isEmpty()) txtFind->setText(preset_.trimmed());
  cmdFindNext->setEnabled(!txtFind->text().isEmpty());
  if (G().settings.number(findline::SelectText) == 1) txtFind->selectAll();
}

QStringList frmFindForm::history() const {
  QStringList h;
  for (int i = 0; i < UserHistory->count(); ++i) h << UserHistory->item(i)->text();
  return h;
}

void frmFindForm::KeepFindState() {
  ScribeSettings &s = G().settings;
  s.set(findline::LastReplace, txtReplace->text());
  if (!txtFind->text().isEmpty()) s.set(findline::LastFind, txtFind->text());
  s.set(findline::SectionOn, chkFindSection->isChecked() ? 1 : 0);
  s.set(findline::EndMarker, txtFindSectionEnd->text());
  s.set(findline::UseFont, chkUseFontForReplace->isChecked() ? 1 : 0);
  QStringList h = keepInHistory(history(), s.text(findline::LastFind));
  h = keepInHistory(h, s.text(findline::LastReplace));
  UserHistory->clear();
  UserHistory->addItems(h);
  QString joined;
  for (const QString &e : h) joined += e + QLatin1Char('\r');
  findState().SearchHistoryText = joined;
}

void frmFindForm::PositionWindow() {
  QWidget *main = Host::current().mainWindow();
  if (main) move(findWindowPlace(main->frameGeometry(), frameGeometry().size(), int(G().settings.number(findline::Place))));
  txtFind->setFocus();
}

void frmFindForm::StepWindowPlace() {
  ScribeSettings &s = G().settings;
  const int place = int(s.number(findline::Place));
  s.set(findline::Place, place >= 4 || place < 0 ? 0 : place + 1);
  PositionWindow();
}

void frmFindForm::ToggleCase() {
  chkCase->setChecked(!chkCase->isChecked());
  G().settings.set(findline::IgnoreCase, chkCase->isChecked() ? 0 : 1);
}

void frmFindForm::ToggleAllTexts() {
  chkAllTexts->setChecked(!chkAllTexts->isChecked());
  G().settings.set(findline::AllTexts, chkAllTexts->isChecked() ? 1 : 0);
}

void frmFindForm::Flip() {
  const QString find = txtFind->text();
  txtFind->setText(txtReplace->text());
  txtReplace->setText(find);
}

void frmFindForm::ClearHistory() {
  if (msgBox(QStringLiteral("Clear history list now?"), mb::YesNo | mb::Information) == mb::Yes) {
    UserHistory->clear();
    findState().SearchHistoryText.clear();
  }
}

void frmFindForm::CopyHistoryTo(QLineEdit *box) {
  QListWidgetItem *item = UserHistory->currentItem();
  if (!item || !box->isEnabled()) return;
  box->setText(item->text());
  box->setFocus();
}

void frmFindForm::TakeHistoryEntry() {
  QListWidgetItem *item = UserHistory->currentItem();
  if (!item) return;
  G().settings.set(findline::LastFind, item->text());
  txtFind->setText(item->text());
  txtFind->setCursorPosition(int(item->text().size()));
  txtFind->setFocus();
}

void frmFindForm::GotoTop() {
  if (DocumentWindowBase *w = ActiveDocument()) w->TXTextControl1->setSelStart(0);
  txtFind->setFocus();
}

void frmFindForm::GotoOutset() {
  // The outset is where the first find of this opening began; until a
  // find has run, the caret stays.
  txtFind->setFocus();
}

void frmFindForm::OpenStrings() {
  frmFindReplaceStrings::showModal(txtFind, FindReplaceMode == 1 ? txtReplace : nullptr, this);
}

void frmFindForm::SetDirection(bool upward) {
  // The direction switch rests while replacing is possible: replacing runs
  // forwards.
  if (cmdReplace->isEnabled() || chkAllTexts->isChecked()) return;
  Image1->setVisible(!upward);
  Image2->setVisible(upward);
  findState().FindUpward = upward ? 1 : 0;
}

namespace {
QString pickWord(QWidget *owner) {
  HeldWordListHooks hooks;
  hooks.mainWindow = Host::current().mainWindow();
  hooks.chooseFile = [owner](const QString &title, const QString &proposed, bool save) {
    return PickFileFromTree(owner, title, QStringLiteral("*.*"), proposed, save);
  };
  return frmHoldWordList::pickEntry(findState().WordList, std::move(hooks), owner);
}
}  // namespace

void frmFindForm::PickFromWordList(QLineEdit *box) {
  const QString word = pickWord(this);
  box->setFocus();
  if (!word.isEmpty() && box->isEnabled()) box->insert(word);
  box->setFocus();
}

void frmFindForm::WordListToBoxes() {
  const QString word = pickWord(this);
  if (word.isEmpty()) return;
  QLineEdit *box = txtFind;
  if (txtReplace->isEnabled() &&
      msgBox(QStringLiteral("Deposit item in the search input line?"), mb::YesNo | mb::Question) != mb::Yes)
    box = txtReplace;
  box->insert(word);
  box->setFocus();
}

void frmFindForm::InsertSpecialCode() {
  const ScribeSettings &s = G().settings;
  const QStringList markers = {s.text(line::CommentMarker), s.text(line::TocMarker), s.text(line::SecondOutlineMarker)};
  const SpecialCodeChoice chosen =
      frmSpecial::choose(markers, {true, txtReplace->isEnabled(), txtFindSectionEnd->isEnabled()}, this);
  QLineEdit *const boxes[] = {txtFind, txtReplace, txtFindSectionEnd};
  if (chosen.text.isEmpty() || chosen.target < 0 || chosen.target > 2) return;
  boxes[chosen.target]->insert(chosen.text);
  boxes[chosen.target]->setFocus();
}

void frmFindForm::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) return cmdCancel->click();
  QDialog::keyPressEvent(event);
}

bool frmFindForm::eventFilter(QObject *watched, QEvent *event) {
  auto *box = qobject_cast<QLineEdit *>(watched);
  if (box && event->type() == QEvent::FocusIn && box != txtFindSectionEnd) lastBox_ = box;
  if (!box || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
  const bool marker = box == txtFindSectionEnd;
  if (k.key == vk::Escape) {
    findState().FindCancelled = 1;
    close();
    return true;
  }
  if (k.key == vk::F5 && k.shift == 0 && !marker) return OpenStrings(), true;
  if (k.key == 'K' && k.shift == 2) return PickFromWordList(box), true;
  if (k.key == vk::F1 && k.shift == 0) return ShowFindReplaceHelp(this), true;
  if ((k.key == vk::F12 || k.key == vk::Enter) && !marker) {
    if (box == txtFind && cmdReplace->isEnabled()) return true;
    ShowOptionUnavailable();
    return true;
  }
  if (k.key == vk::F3 && !marker) return ToggleCase(), true;
  if (k.key == vk::F6 && k.shift == 0 && !marker) return ToggleAllTexts(), true;
  if ((k.key == 'I' && k.shift == 2) || (k.key == vk::F6 && k.shift == 1)) return ShowOptionUnavailable(), true;
  if (k.key == vk::F2 && k.shift == 3 && !marker) return CentreFormOnMain(this, 0), true;
  return QDialog::eventFilter(watched, event);
}

void frmFindForm::finishClosing() {
  if (!closed_) {
    closed_ = true;
    KeepFindState();
    ScribeSettings &s = G().settings;
    s.set(findline::Top, pixelsToTwips(y()));
    s.set(findline::Left, pixelsToTwips(x()));
    s.set(findline::Width, pixelsToTwips(width()));
    s.set(findline::Height, pixelsToTwips(height()));
  }
}

void frmFindForm::closeEvent(QCloseEvent *event) {
  finishClosing();
  QDialog::closeEvent(event);
}

void frmFindForm::done(int result) {
  finishClosing();
  QDialog::done(result);
}

}  // namespace vh::scribe
