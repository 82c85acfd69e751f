#include "xml_viewer/viewer/tagscope_host.h"

#include <QDir>
#include <QFileInfo>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_dialog_contract.h"
#include "common/file_dialogs/file_dialog_form.h"
#include "common/file_dialogs/file_dialog_keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/text_windows/clock_window.h"
#include "xml_viewer/viewer/chooser_commands.h"
#include "xml_viewer/viewer/tagscope_settings.h"

namespace vh::xml {

TagscopeHost::TagscopeHost() { bindTagscopeSettings(); }

void TagscopeHost::showClock() { frmShowTimer::showModal(ActiveModalOr(mainWindow()), QString()); }

void TagscopeHost::bindTagscopeSettings() {
  bindSetting(QStringLiteral("FileDialogLastFolder"), line::ChooserPath);
  bindSetting(QStringLiteral("FileDialog.Left"), line::ChooserLeft);
  bindSetting(QStringLiteral("FileDialog.Top"), line::ChooserTop);
  bindSetting(QStringLiteral("FileDialog.Width"), line::ChooserWidth);
  bindSetting(QStringLiteral("FileDialog.Height"), line::ChooserHeight);
  bindSetting(QStringLiteral("MenuFont.Name"), line::MenuFontName);
  bindSetting(QStringLiteral("MenuFont.Size"), line::MenuFontSize);
  bindSetting(QStringLiteral("MenuFont.Bold"), line::MenuFontBold);
  bindSetting(QStringLiteral("FileDialogSplitterLeft"), line::ChooserSplitter);
  bindSetting(QStringLiteral("FileListFontName"), line::ListerFontName);
  bindSetting(QStringLiteral("FileListFontSize"), line::ListerFontSize);
  bindSetting(QStringLiteral("FileListFontBold"), line::ListerFontBold);
  bindSetting(QStringLiteral("TextWindow.Top"), line::TextWindowTop);
  bindSetting(QStringLiteral("TextWindow.Left"), line::TextWindowLeft);
  bindSetting(QStringLiteral("TextWindow.Height"), line::TextWindowHeight);
  bindSetting(QStringLiteral("TextWindow.Width"), line::TextWindowWidth);
  bindSetting(QStringLiteral("BrowserProgram"), line::BrowserPath);
  bindSetting(QStringLiteral("YourProgram.Path"), line::YourProgramPath);
  bindSetting(QStringLiteral("TabStep"), line::TabStep);
  bindSetting(QStringLiteral("ClipView.Top"), line::ClipViewTop);
  bindSetting(QStringLiteral("ClipView.Left"), line::ClipViewLeft);
  bindSetting(QStringLiteral("ClipView.Width"), line::ClipViewWidth);
  bindSetting(QStringLiteral("ClipView.Height"), line::ClipViewHeight);
  bindSetting(QStringLiteral("FindDialog.Top"), line::FindStringTop);
  bindSetting(QStringLiteral("Locate.Top"), line::LocateTop);
  bindSetting(QStringLiteral("Locate.Left"), line::LocateLeft);
  bindSetting(QStringLiteral("Locate.Width"), line::LocateWidth);
  bindSetting(QStringLiteral("Locate.Height"), line::LocateHeight);
  bindSetting(QStringLiteral("IgnoreCase"), line::LocateIgnoreCase);
  bindSetting(QStringLiteral("Locate.CollectAllFinds"), line::LocateCollectFinds);
  bindSetting(QStringLiteral("WholeWord"), line::LocateWholeWord);
  bindSetting(QStringLiteral("Locate.FlankingChars"), line::LocateFlankingChars);
  bindSetting(QStringLiteral("Locate.HighlightFinds"), line::LocateHighlightFinds);
  bindSetting(QStringLiteral("WordDelimiterChars"), line::LocateDelimiters);
  bindSetting(QStringLiteral("PunctuationChars"), line::LocateDelimiters2);
  bindSetting(QStringLiteral("Locate.HighlightBack"), line::LocateHighlightBack);
  bindSetting(QStringLiteral("Locate.HighlightFore"), line::LocateHighlightText);
  bindSetting(QStringLiteral("Locate.String"), line::LocateString);
  bindSetting(QStringLiteral("Locate.NoWildcards"), line::LocateNoWildcards);
  bindSetting(QStringLiteral("FindDialog.Left"), line::FindStringLeft);
}

QString chooserListingTitle(int mode, int saveMode, int fileCount, double totalBytes) {
  Q_UNUSED(saveMode);
  const QString head = mode == fdmode::Lister ? QStringLiteral("Directory lister |  %1 files matching *.*")
                                              : QStringLiteral("Open XML file  |  %1 files matching *.XML");
  return head.arg(fileCount) + QStringLiteral("  |  Total size: ") + formatNumber(totalBytes, QStringLiteral("###,###,###"));
}

QString overwriteQuestion(const QString &path, const QString &folder) {
  return QStringLiteral("The following file exists on disk :\r\n\r\n") + QFileInfo(path).fileName() +
         QStringLiteral("\r\n\r\nDo you wish to overwrite it ?\r\n\r\nCurrent directory :\r\n\r\n") +
         QDir::toNativeSeparators(folder) + QStringLiteral("\r\n\r\n");
}

namespace {

// The keys of the suite's tree table that the chooser keeps: the focus keys
// and Explorer by Ctrl+Shift+F9.  Enter is swallowed, so that it never
// reaches the window's default button; the table's other commands are not
// the chooser's, and their keys do nothing here.
bool tagscopeTreeKeyStops(const QKeyEvent &key) {
  const KeyCode code = keyCodeOf(key);
  if (code.key == vk::Enter && code.shift == 0) return true;
  switch (treeKeyCommand(code)) {
    case FdCommand::None:
    case FdCommand::CycleFocus:
    case FdCommand::ToggleSpecListFocus:
      return false;
    case FdCommand::ExploreFolder:
      return !(code.key == vk::F9 && code.shift == shift::Ctrl + shift::Shift);
    default:
      return true;
  }
}

// The name box keeps Enter (when saving), Esc, Ctrl+T, Ctrl+U and the focus
// keys of the suite's table; the rest of it opens windows the chooser does
// not have.
bool tagscopeNameKeyStops(const QKeyEvent &key, int saveMode) {
  switch (nameBoxKeyCommand(keyCodeOf(key), saveMode)) {
    case FdCommand::None:
    case FdCommand::CycleFocus:
    case FdCommand::ToggleSpecListFocus:
    case FdCommand::Cancel:
    case FdCommand::Accept:
    case FdCommand::DateStamp:
    case FdCommand::UnderscoreName:
      return false;
    default:
      return true;
  }
}

// "Reread drive" is Ctrl+Ins from every control: the text boxes would take
// the key as their copy key and the menu's shortcut would never fire.
class RereadKeyForMenu : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    return key->key() == Qt::Key_Insert && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
  }
};

// The bottom row as the chooser has it: "&Cancel" at the left, the accept
// button beside it, then the name box to near the right edge; no name
// window button and no character count.
void placeBottomRow(frmMyGetFile &dialog) {
  dialog.lblNoOfChars->setVisible(false);
  dialog.cmdFileNames->setVisible(false);
  dialog.lblleftMargin->setVisible(false);
  const int top = dialog.cmdRetrieve->y();
  const int height = dialog.cmdRetrieve->height();
  dialog.cmdNoLoad->setGeometry(twipsToPixels(120), top, twipsToPixels(1200), height);
  dialog.cmdRetrieve->setGeometry(twipsToPixels(1440), top, twipsToPixels(1200), height);
  const QRect name = dialog.txtFileName->geometry();
  const int left = twipsToPixels(2880);
  dialog.txtFileName->setGeometry(left, name.y(), std::max(0, dialog.width() - left - twipsToPixels(120)), name.height());
}

}  // namespace

int chooserIconKind(const QString &name) {
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot < 0) return 0;
  const QString ending = name.mid(dot + 1).toUpper();
  // The viewer's own types; the pictures are the suite's kinds, with text
  // and XML files apart.
  struct Kind {
    std::initializer_list<const char *> endings;
    int code;
  };
  static const Kind kinds[] = {
      {{"RTF"}, 2},  {{"LST"}, 3}, {{"DOC", "DOCX"}, 4}, {{"XLS", "XLSX"}, 5}, {{"PPT", "PPTX"}, 6}, {{"PUB"}, 7},
      {{"MDB", "ACCDB"}, 8}, {{"JPG", "JPEG", "BMP", "PNG", "GIF", "TIFF", "ICO"}, 9}, {{"PDF"}, 10}, {{"EXE"}, 11},
      {{"MP3", "WAV"}, 12}, {{"MP4", "MPG", "MPEG", "FLV"}, 13}, {{"ZIP"}, 14}, {{"HTM", "HTML"}, 15}, {{"INI"}, 16},
      {{"TXT", "ASC"}, 21}, {{"XML"}, 22}};
  for (const Kind &k : kinds)
    for (const char *e : k.endings)
      if (ending == QLatin1String(e)) return k.code;
  return 1;
}

void installTagscopeChooserForm() {
  FileDialogForm form;
  form.patterns = [](int mode) {
    if (mode == fdmode::Lister) return QStringList();
    return QStringList{QStringLiteral("*.xml"), QStringLiteral("*.txt"), QStringLiteral("*.xml;*.txt"), QStringLiteral("*.*")};
  };
  form.listingTitle = chooserListingTitle;
  form.dateFormat = QStringLiteral("mm/dd/yyyy  hh:mm AM/PM");
  form.openWidth = 11616;
  form.openHeight = 7404;
  form.centreShare = 0.95;
  form.nameShare = 27.0 / 48;
  form.sizeShare = 1.0 / 10;
  form.modifiedShare = 1.0 / 5;
  form.acceptCaption = [](int mode, int saveMode) {
    if (mode == fdmode::Lister) return QStringLiteral("Exit");
    return saveMode == fdsave::Save ? QStringLiteral("&Save") : QStringLiteral("&Retrieve");
  };
  form.nameBoxShowsFirstRow = true;
  // Insert in the list reads the folder again (after a look at its names
  // in the Unicode file explorer, say) and keeps the row chosen.
  form.toolBar = tagscopeChooserToolBar();
  form.keyPress = [](frmMyGetFile &dialog, QWidget *where, QKeyEvent *key) {
    if (tagscopeChooserKey(dialog, where, key)) return true;
    if (where == static_cast<QWidget *>(dialog.dirTree)) return tagscopeTreeKeyStops(*key);
    if (where != dialog.ListView1 || key->key() != Qt::Key_Insert || key->modifiers() != Qt::NoModifier) return false;
    const int row = dialog.ListView1->currentIndex().row();
    dialog.clearLastListedPath();
    dialog.ListFiles();
    if (row >= 0 && row < dialog.listModel->rowCount()) {
      dialog.ListView1->setCurrentIndex(dialog.listModel->index(row, 0));
      dialog.ListView1->scrollTo(dialog.listModel->index(row, 0));
    }
    dialog.ListView1->setFocus();
    return true;
  };
  form.nameKeyPress = [](frmMyGetFile &, QKeyEvent *key) {
    return tagscopeNameKeyStops(*key, Host::current().FileDialogSaveMode);
  };
  // Escape and the two focus keys are the suite's in the list; its other
  // commands are not the chooser's.
  form.listKeys = {FdCommand::CycleFocus, FdCommand::ToggleSpecListFocus, FdCommand::Cancel};
  form.ownMenuOrder = true;
  // The menu item keeps its own words whatever the button reads, and stays
  // in the directory lister's menu, where it takes nothing.
  form.prepare = [](frmMyGetFile &dialog) {
    dialog.mnuLoad->setText(QStringLiteral("&Load file"));
    dialog.mnuLoad->setVisible(true);
    auto *reread = new RereadKeyForMenu(&dialog);
    dialog.txtFileName->installEventFilter(reread);
    // The pattern box hands the key to its line edit itself.
    dialog.txtSearchSpec->installEventFilter(reread);
    dialog.txtSearchSpec->lineEdit()->installEventFilter(reread);
  };
  form.afterLayout = placeBottomRow;
  form.iconKind = chooserIconKind;
  form.headerClickFlipsOrder = true;
  form.unicodeNamesListed = [](frmMyGetFile &dialog) {
    const int answer = msgBox(QStringLiteral("Errors reading file(s) - possibly due to Unicode symbols.\r\n\r\n"
                                             "Load Windows Explorer to check?\r\n\r\n"
                                             "( Press Insert key afterwards to reread directory. )\r\n"),
                              mb::YesNo | mb::Exclamation);
    if (answer == mb::Yes) RunUnicodeFileExplorer(dialog.txtFullPath->text());
  };
  setFileDialogForm(form);
  setFileDialogProgramCommands(tagscopeChooserCommands());
  setOverwritePrompt([](const QString &path) {
    return msgBox(overwriteQuestion(path, QFileInfo(path).absolutePath()), mb::YesNoCancel | mb::Exclamation | mb::DefaultButton2);
  });
}

}  // namespace vh::xml
