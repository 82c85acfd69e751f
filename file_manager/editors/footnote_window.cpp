#include "file_manager/editors/footnote_window.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QDir>
#include <QHBoxLayout>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/text_helpers.h"
#include "common/core/text_receivers.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/storage_area_text.h"
#include "common/text_windows/text_format_helpers.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/editors/comment_manager.h"

namespace vh::shelver {
namespace {

// The code under which the tool windows opened here write into the box.
constexpr int kNewFootnoteCallerCode = -11;

// The box as it was at the last closing, while the program runs.
QByteArray &keptFootnote() {
  static QByteArray kept;
  return kept;
}

void bindFootnoteSettings() {
  Host &host = Host::current();
  const std::pair<const char *, int> lines[] = {
      {"FootnoteWindow.Width", 752}, {"FootnoteWindow.Height", 753}, {"FootnoteWindow.Top", 754},
      {"FootnoteWindow.Left", 755},  {"FootnoteBox.Zoom", 756},      {"FootnoteBox.FontName", 757},
      {"FootnoteBox.FontSize", 758}, {"SmartQuotesWhenTyping", 186}};
  for (const auto &[role, line] : lines)
    if (!host.hasSetting(QLatin1String(role))) host.bindSetting(QLatin1String(role), line);
}

int settingNumber(const char *role) { return Host::current().setting(QLatin1String(role), 0).toInt(); }
QString mainWindowFolder() { return Host::current().value(QStringLiteral("MainFullPath")).toString(); }

}  // namespace

frmFootnoteManage::frmFootnoteManage(TextControl *document, const QString &caption, QWidget *parent)
    : vh::frmFootnoteManage(document, parent), caption_(caption) {
  bindFootnoteSettings();
  mnuExit->setText(QStringLiteral("E&xit"));
  mnuSetFontZoom->setText(QStringLiteral("&Set font + zoom"));
  mnuListAll->setText(QStringLiteral("&List all"));
  auto focusBox = [this] { TXNewFootnote->setFocus(); };
  // The box's tools; their keys are the box's own.
  const std::pair<const char *, void (frmFootnoteManage::*)()> edits[] = {
      {"&View and paste    ( Ctrl-Alt-V )", &frmFootnoteManage::ViewAndPaste},
      {"&Word list    ( Ctrl-K )", &frmFootnoteManage::WordList},
      {"Cumulative c&lip    ( Ctrl-Y )", &frmFootnoteManage::CumulativeClip},
      {"ASCII s&ymbols    ( Shift-F6 )", &frmFootnoteManage::CharacterTable},
      {"U&nicode    ( Ctrl-U )", &frmFootnoteManage::UnicodeTable}};
  for (const auto &[caption, run] : edits)
    connect(mnuEdit->addAction(QLatin1String(caption)), &QAction::triggered, this, [this, run = run] { (this->*run)(); });
  auto *tools = new QHBoxLayout;
  auto button = [this, tools](const char *name, const QString &caption, const QString &tip, std::function<void()> run) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    b->setAutoDefault(false);
    tools->addWidget(b);
    connect(b, &QPushButton::clicked, this, std::move(run));
    return b;
  };
  cmdViewAndPaste = button("cmdViewAndPaste", QStringLiteral("Clipboard"), QStringLiteral("View and paste  (Ctrl-Alt-V)"),
                           [this] { ViewAndPaste(); });
  cmdWordList = button("cmdWordList", QStringLiteral("Words"), QStringLiteral("Word list  (Ctrl-K)"), [this] { WordList(); });
  cmdCumulativeClip = button("cmdCumulativeClip", QStringLiteral("Clip"), QStringLiteral("Cumulative clipboard  (Ctrl-Y)"),
                             [this] { CumulativeClip(); });
  cmdASCII = button("cmdASCII", QStringLiteral("ASCII"), QStringLiteral("Character table  (Shift-F6)"),
                    [this] { CharacterTable(); });
  cmdUnicode = button("cmdUnicode", QStringLiteral("Unicode"), QStringLiteral("Unicode symbol tables  (Ctrl-U)"),
                      [this] { UnicodeTable(); });
  cmdDirLister = button("cmdDirLister", QStringLiteral("Files"), QStringLiteral("Directory lister  (F2)"), [focusBox] {
    ListFolderInTree(mainWindowFolder());
    focusBox();
  });
  cmdFileScanner = button("cmdFileScanner", QStringLiteral("Small Explorer"), QStringLiteral("Small Explorer  (Ctrl-F1)"),
                          [] { RunSmallExplorerOnFolder(mainWindowFolder()); });
  cmdExlporer = button("cmdExlporer", QStringLiteral("Explorer"), QStringLiteral("Windows Explorer  (Ctrl-Shift-F9)"),
                       [] { ExploreFolder(mainWindowFolder()); });
  cmdYourBrowser = button("cmdYourBrowser", QStringLiteral("Browser"), QStringLiteral("Your browser  (Alt-B)"),
                          [] { OpenInternetBrowser(); });
  cmdDesktop = button("cmdDesktop", QStringLiteral("Desktop"), QStringLiteral("Desktop  (Ctrl-Alt-D)"), [] { ToggleDesktop(); });
  tools->addStretch(1);
  static_cast<QVBoxLayout *>(layout())->insertLayout(1, tools);
  letButtonsNarrowToCaptions(findChildren<QPushButton *>());
  // The list shows its numbers in a pane wide enough to read.
  List1->setMaximumWidth(170);
  List1->setMinimumWidth(160);

  connect(TXNewFootnote, &TextControl::KeyDown, this, [this](int &key, int &shift) { newFootnoteKeyDown(key, shift); });
  connect(TXNewFootnote, &TextControl::KeyPress, this, [this](int &code) { boxKeyPress(*TXNewFootnote, code); });
  registerTextReceiver(kNewFootnoteCallerCode, [this] { return TextReceiver{TXNewFootnote, {}}; });

  FillFootnoteList();
  const int width = settingNumber("FootnoteWindow.Width"), height = settingNumber("FootnoteWindow.Height");
  resize(twipsToPixels(std::max(width, 10600)), twipsToPixels(std::max(height, 6000)));
  const int top = settingNumber("FootnoteWindow.Top"), left = settingNumber("FootnoteWindow.Left");
  if (top > 0 || left > 0) move(twipsToPixels(left), twipsToPixels(top));
  if (!keptFootnote().isEmpty()) TXNewFootnote->setRtfSelText(keptFootnote());
  ApplyWindowStyle(this);
}

frmFootnoteManage::~frmFootnoteManage() { unregisterTextReceiver(kNewFootnoteCallerCode); }

FootnoteRequest frmFootnoteManage::showModal(TextControl *document, const QString &caption, QWidget *parent) {
  frmFootnoteManage w(document, caption, parent);
  FitFormIntoWorkArea(parent, &w);
  w.Form_Activate();
  runModal(w);
  w.keepOnClosing();
  return w.request;
}

void frmFootnoteManage::Form_Activate() {
  if (!Loading) return;
  const int zoom = settingNumber("FootnoteBox.Zoom");
  if (zoom >= 10) TXNewFootnote->setZoomFactor(zoom);
  const QString font = Host::current().setting(QStringLiteral("FootnoteBox.FontName")).toString();
  if (!font.trimmed().isEmpty()) TXNewFootnote->setFontName(font);
  const double size = Host::current().setting(QStringLiteral("FootnoteBox.FontSize"), 0).toDouble();
  if (size > 0) TXNewFootnote->setFontSize(size);
  TXNewFootnote->setFocus();
  TXNewFootnote->setDataChanged(false);
  const qsizetype cut = std::max(caption_.lastIndexOf(QLatin1Char('\\')), caption_.lastIndexOf(QLatin1Char('/')));
  setCountCaption(caption_.mid(cut + 1));
  Loading = false;
}

void frmFootnoteManage::handOver(int action, int number, const QByteArray &rtf) {
  request.action = action;
  request.number = number;
  // An empty box hands over nothing to insert.
  request.rtf = TXNewFootnote->textLength() > 0 ? rtf : QByteArray();
}

void frmFootnoteManage::handOverNothing() { request = FootnoteRequest{}; }

QString frmFootnoteManage::pickFootnoteFile(const QString &title, const QString &proposed, bool save) {
  const QString folder = QDir::currentPath();
  const std::optional<QString> picked = pickTextWindowFile({save, QStringLiteral("*.rtf;*.doc;*.docx"), title, proposed, QString()});
  QDir::setCurrent(folder);
  return picked.value_or(QString());
}

void frmFootnoteManage::keepBoxDefaults(int zoom, const QString &fontName, double fontSize) {
  Host &h = Host::current();
  h.setSetting(QStringLiteral("FootnoteBox.Zoom"), zoom);
  h.setSetting(QStringLiteral("FootnoteBox.FontName"), fontName);
  h.setSetting(QStringLiteral("FootnoteBox.FontSize"), fontSize);
}

bool frmFootnoteManage::loadBox(TextControl &box, const QString &path, int format) {
  return loadTextWithPage(box, path, format);
}

bool frmFootnoteManage::saveBox(TextControl &box, const QString &path, int format) {
  return saveTextWithPage(box, path, format);
}

void frmFootnoteManage::closing() {
  TXNewFootnote->setSelStart(0);
  TXNewFootnote->setSelLength(0);
  keptFootnote() = TXNewFootnote->textLength() > 0 ? TXNewFootnote->rtfSelText() : QByteArray();
  Host &h = Host::current();
  h.setSetting(QStringLiteral("FootnoteWindow.Top"), pixelsToTwips(y()));
  h.setSetting(QStringLiteral("FootnoteWindow.Left"), pixelsToTwips(x()));
  h.setSetting(QStringLiteral("FootnoteWindow.Height"), pixelsToTwips(height()));
  h.setSetting(QStringLiteral("FootnoteWindow.Width"), pixelsToTwips(width()));
}

void frmFootnoteManage::InsertBracketPair(int kind) {
  static const char *const pairs[] = {"//", "[]", "{}"};
  TextControl &box = *TXNewFootnote;
  if (box.selLength() > 0) return;
  box.setFontBold(0);
  box.setFontItalic(0);
  box.setFontUnderline(0);
  if (kind >= 0 && kind <= 2) box.setSelText(QLatin1String(pairs[kind]));
  box.setSelStart(std::max(box.selStart() - 1, 0));
}

void frmFootnoteManage::WordList() {
  WordListIntoText(*TXNewFootnote, 128);
  TXNewFootnote->setFocus();
}

void frmFootnoteManage::CharacterTable() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(TXNewFootnote));
  h.showCharacterTable();
  h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
  TXNewFootnote->setFocus();
}

void frmFootnoteManage::UnicodeTable() {
  Host &h = Host::current();
  // The tables serve the box, whatever result an earlier window left.
  h.DialogResult = 0;
  h.setValue(QStringLiteral("TargetFontSize"), TXNewFootnote->fontSize());
  h.setValue(QStringLiteral("SymbolTableTarget"), QVariant::fromValue<QObject *>(TXNewFootnote));
  h.showUnicodeTable();
  h.setValue(QStringLiteral("SymbolTableTarget"), QVariant());
  TXNewFootnote->setFocus();
}

void frmFootnoteManage::ViewAndPaste() {
  showClipboardViewerFor(kNewFootnoteCallerCode);
  TXNewFootnote->setFocus();
}

void frmFootnoteManage::CumulativeClip() {
  showStorageAreaFor(kNewFootnoteCallerCode, *TXNewFootnote);
  TXNewFootnote->setFocus();
}

void frmFootnoteManage::newFootnoteKeyDown(int &key, int &shift) {
  using namespace shift;
  TextControl &box = *TXNewFootnote;
  const auto is = [&](int k, int s) { return key == k && shift == s; };
  const auto toggle = [](int on) { return on == 1 ? 0 : 1; };
  const int offset = Host::current().keptValue(QStringLiteral("SubSuperOffset"), 60).toInt();
  bool taken = true;
  if (is(vk::Tab, 0)) box.setSelText(QStringLiteral("\t"));
  else if (is(vk::F2, 0)) ListFolderInTree(mainWindowFolder());
  else if (is('2', Ctrl) || is('4', Ctrl)) ParagraphDialog::run(box, this);
  else if (is('0', Ctrl) || is('1', Ctrl)) FontDialog::run(box, this);
  else if (is('3', Ctrl) || is('Y', Ctrl | Alt)) SymbolDialog::run(box, this);
  else if (is('T', Ctrl)) TabsDialog::run(box, this);
  else if (is(vk::F5, Ctrl)) BulletsNumberingDialog::run(box, this);
  else if (is(vk::F3, Ctrl)) box.setControlChars(!box.controlChars());
  else if (is('A', Alt)) InsertBracketPair(3);
  else if (is('7', Ctrl | Shift)) InsertBracketPair(0);
  else if (is('8', Ctrl | Shift)) InsertBracketPair(1);
  else if (is('9', Ctrl | Shift)) InsertBracketPair(2);
  else if (is('K', Ctrl)) WordList();
  else if (is('X', Ctrl | Shift)) box.setFontStrikethru(toggle(box.fontStrikethru()));
  else if (is('L', Ctrl | Shift)) box.setSmallCaps(toggle(box.smallCaps()));
  else if (is('B', Ctrl | Shift)) box.setFontBold(toggle(box.fontBold()));
  else if (is('I', Ctrl | Shift)) box.setFontItalic(toggle(box.fontItalic()));
  else if (is('U', Ctrl | Shift)) box.setFontUnderline(toggle(box.fontUnderline()));
  else if (is(vk::Up, Alt)) box.setBaseLine(offset);
  else if (is(vk::Down, Alt)) box.setBaseLine(-offset);
  // Each character keeps its own look: the note's bold word stays bold.
  else if (is(vk::Right, Alt)) ReplaceSelectionCharacters(box, [](const QString &s) { return s.toUpper(); });
  else if (is(vk::Left, Alt)) ReplaceSelectionCharacters(box, [](const QString &s) { return s.toLower(); });
  else if (is(vk::Home, Ctrl | Shift)) SetPlainCharacters(box);
  else if (is('S', Ctrl) || is(vk::F10, 0)) SaveFootnote();
  else if (is('O', Ctrl)) OpenFootnote();
  else if (is('S', Alt)) swapCharactersAtCaret(box);
  else if (is('V', Ctrl | Alt)) ViewAndPaste();
  else if (is(vk::F5, Ctrl | Alt)) OpenWebmail();
  else if (is('D', Ctrl | Alt)) ToggleDesktop();
  else if (is('X', Ctrl | Alt) || is(vk::F9, Ctrl | Shift)) ExploreFolder(mainWindowFolder());
  else if (is('B', Alt)) OpenInternetBrowser();
  else if (key == vk::F11 && shift != 0) Host::current().showClock();
  else if (is(vk::F1, Ctrl)) RunSmallExplorerOnFolder(mainWindowFolder());
  else if (is('U', Alt)) FollowLinkInText(box, 0);
  else if (is('U', Ctrl)) UnicodeTable();
  else if (is('Y', Ctrl)) CumulativeClip();
  else if (is(vk::F6, Shift)) CharacterTable();
  else if (is('F', Ctrl)) FindReplaceDialog::runFind(box, this);
  else if (is('R', Ctrl)) FindReplaceDialog::run(box, this);
  else if (is('A', Ctrl)) box.selectAll();
  else if (is('C', Ctrl)) box.editor()->copy();
  else if (is('X', Ctrl) || is(vk::Delete, Shift)) box.editor()->cut();
  else if (is('V', Ctrl)) box.editor()->paste();
  else if (is('Y', Alt)) {
  } else taken = false;
  if (taken) key = 0;
}

}  // namespace vh::shelver
