// The web browser's form of the secondary text window: a page's source, a
// page's text or a file in a rich-text editor with the browser's menus,
// tool bar and key table.  The text, its loading and saving, the closing
// question and the place kept are the window's own.

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/secondary_text_window_keys.h"

namespace vh {
namespace {


}  // namespace

void frm_RTF_HTM::buildBrowserForm() {
  // A file comes in on a page of an inch all round unless it names its own.
  inchMargins = true;
  auto *bar = new QMenuBar(this);
  menuBar = bar;
  static_cast<QVBoxLayout *>(layout())->setMenuBar(bar);
  auto item = [this](QMenu *menu, const QString &caption, const QString &key, auto &&run) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(caption);
    if (!key.isEmpty()) {
      a->setShortcut(QKeySequence(key));
      a->setShortcutContext(Qt::WindowShortcut);
    }
    connect(a, &QAction::triggered, this, run);
    return a;
  };
  auto controlChars = [this] { ThisTextCtrl->setControlChars(!ThisTextCtrl->controlChars()); };

  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  mnuNew = item(file, QStringLiteral("&New text"), QStringLiteral("Ctrl+N"), [this] { NewText(); });
  mnuOpen = item(file, QStringLiteral("&Open file on disk"), QStringLiteral("Ctrl+O"), [this] { OpenTextFile(); });
  mnuSave = item(file, QStringLiteral("&Save text"), QStringLiteral("Ctrl+S"), [this] { BrowserSave(); });
  mnuSaveAs = item(file, QStringLiteral("Sa&ve as    ( Ctrl-Shift-S )"), QString(), [this] { SaveAs(); });
  mnuInfo = item(file, QStringLiteral("&Info on text"), QStringLiteral("Ctrl+I"), [this] { InfoOnFile(); });
  item(file, QStringLiteral("&Print text"), QStringLiteral("Ctrl+P"), [this] { printText(); });
  mnuExit = item(file, QStringLiteral("E&xit    ( Alt-F4 )"), QString(), [this] { close(); });

  QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
  item(edit, QStringLiteral("&Find"), QStringLiteral("Ctrl+F"), [this] { FindText(); });
  item(edit, QStringLiteral("&Replace"), QStringLiteral("Ctrl+R"), [this] { FindAndReplace(); });
  const auto tool = [this](const char *name) {
    return [this, name] { runTextWindowTool(QString::fromLatin1(name), *this); };
  };
  item(edit, QStringLiteral("Clean &text"), QStringLiteral("F8"), tool("CleanText"));
  item(edit, QStringLiteral("&Quick font choice    ( Ctrl-1 )"), QString(), tool("QuickFont"));
  item(edit, QStringLiteral("&All fonts    ( Ctrl-0 )"), QString(), [this] { FontDialog(); });
  item(edit, QStringLiteral("Set &tabs"), QStringLiteral("Ctrl+T"), tool("SetTabs"));
  item(edit, QStringLiteral("For&mat table    ( Ctrl-8 )"), QString(), [this] { TableFormat(); });
  item(edit, QStringLiteral("Text bo&x    ( Ctrl-Shift-B )"), QString(), [this] { insertTextBox(); });
  item(edit, QStringLiteral("Paragraph &settings    (Ctrl-4 )"), QString(), [this] { ParagraphFormatting(); });
  item(edit, QStringLiteral("&Bullets / numbering"), QStringLiteral("Ctrl+F5"), [this] { BulletsAndNumbering(); });

  QMenu *view = bar->addMenu(QStringLiteral("&View"));
  item(view, QStringLiteral("List all &fields"), QStringLiteral("F5"), tool("ListFields"));
  item(view, QStringLiteral("&Page settings    ( Ctrl-7 )"), QString(), [this] { PageSetup(); });
  item(view, QStringLiteral("&Lineends/tabs    ( Ctrl-F3 )"), QString(), controlChars);
  item(view, QStringLiteral("&View mode    ( Alt-F3 )"), QString(), [this] { ToggleViewMode(); });

  // The window's own picture buttons in place of the shared ones.
  for (QPushButton *b : commandButtons_) b->hide();
  commandButtons_.clear();
  auto button = [this](const char *name, const QString &tip, const char *theme, QStyle::StandardPixmap fallback,
                       auto &&run) {
    QPushButton *b = addBarButton(name, tip);
    b->setIcon(QIcon::fromTheme(QLatin1String(theme), QApplication::style()->standardIcon(fallback)));
    connect(b, &QPushButton::clicked, this, run);
  };
  button("cmdExit", QStringLiteral("Exit this level"), "application-exit", QStyle::SP_DialogCloseButton,
         [this] { close(); });
  button("cmdCentreScreen", QStringLiteral("Centre on screen"), "zoom-fit-best", QStyle::SP_TitleBarNormalButton,
         [this] { NotesCentreOnMain(); });
  button("cmdNew", QStringLiteral("Start a new text"), "document-new", QStyle::SP_FileIcon, [this] { NewText(); });
  button("cmdOpen", QStringLiteral("Open file on disk"), "document-open", QStyle::SP_DialogOpenButton,
         [this] { OpenTextFile(); });
  button("cmdSave", QStringLiteral("Save file"), "document-save", QStyle::SP_DialogSaveButton,
         [this] { BrowserSave(); });
  button("cmdSaveAs", QStringLiteral("Save file as ..."), "document-save-as", QStyle::SP_DriveFDIcon,
         [this] { SaveAs(); });
  button("cmdInfo", QStringLiteral("Informaitno on text"), "dialog-information", QStyle::SP_MessageBoxInformation,
         [this] { InfoOnFile(); });
  button("cmdPrint", QStringLiteral("Print text"), "document-print", QStyle::SP_FileDialogDetailedView,
         [this] { printText(); });
  button("cmdFind", QStringLiteral("Find string in text"), "edit-find", QStyle::SP_FileDialogContentsView,
         [this] { FindText(); });
  button("cmdReplace", QStringLiteral("Replace strings in text"), "edit-find-replace", QStyle::SP_BrowserReload,
         [this] { FindAndReplace(); });
  button("cmdFonts", QStringLiteral("Set font for text selection"), "preferences-desktop-font",
         QStyle::SP_FileDialogInfoView, [this] { FontDialog(); });
  button("cmdLineEnds", QStringLiteral("Show lineends, tabs and spaces"), "format-justify-left",
         QStyle::SP_FileDialogListView, controlChars);
  button("cmdViewMode", QStringLiteral("Toggle view mode"), "view-fullscreen", QStyle::SP_TitleBarMaxButton,
         [this] { ToggleViewMode(); });
  button("cmndListAllFields", QStringLiteral("List all field in text"), "view-list-details",
         QStyle::SP_FileDialogStart, tool("ListFields"));
  button("cmdCleanText", QStringLiteral("Clean text of unnecessary formatting"), "edit-clear",
         QStyle::SP_DialogResetButton, tool("CleanText"));
  // A notice of a running save still shows after the buttons.
  picToolbar->layout()->removeWidget(lblFileName);
  picToolbar->layout()->addWidget(lblFileName);
}

bool frm_RTF_HTM::BrowserSave() {
  // A new text (a page's source, say) has never been given a name.
  if (FilePath.contains(QLatin1String("Untitled.rtf"))) return SaveAs();
  return Save();
}

std::optional<QString> frm_RTF_HTM::browserSaveAsPick() {
  // A few selected words make a name; a longer selection is text, not a name.
  const int selected = ThisTextCtrl->selLength();
  const QString proposed =
      selected >= 1 && selected <= 63 ? ThisTextCtrl->selText().trimmed() + QStringLiteral(".docx") : QString();
  std::optional<QString> chosen =
      pickTextWindowFile({true, QStringLiteral("Word files (*.docx)|*.docx|All files (*.*)|*.*"),
                          QStringLiteral("Save view file to disk"), proposed, QString(), true});
  if (!chosen || chosen->isEmpty()) return std::nullopt;
  if (QFileInfo(*chosen).suffix().isEmpty() && !QFileInfo(*chosen).isDir()) {
    // The dialog asked about the name as typed; the file written is another.
    const QString named = *chosen + QStringLiteral(".docx");
    if (!mayReplaceRenamed(*chosen, named, this)) return std::nullopt;
    *chosen = named;
  }
  return chosen;
}

void frm_RTF_HTM::browserKeyDown(int &vkCode, int &shiftSum) {
  using namespace vh::shift;
  const int key = vkCode, s = shiftSum;
  auto is = [&](int k, int mods) { return key == k && s == mods; };
  enum : int { kB = 66, kI = 73, kS = 83, kU = 85, kV = 86, kX = 88 };
  enum : int { k1 = 49, kF10 = 121, kF12 = 123, kInsert = 45 };
  // Tested in this order: Ctrl+Shift+B is always the text box.
  if (is(kF12, Ctrl)) {
    BrowserSave();
  } else if (is(kInsert, Ctrl)) {
    runTextWindowTool(QStringLiteral("ListFields"), *this);
  } else if (is(kS, Ctrl | Shift) || key == kF10) {
    SaveAs();
  } else if (is(kX, Ctrl) || is(kV, Ctrl)) {
    // The control cuts or pastes itself.
    TextAltered = true;
    return;
  } else if (is(k1, Ctrl)) {
    runTextWindowTool(QStringLiteral("QuickFont"), *this);
  } else if (formKey(*this, key, s)) {
    // The swap of two characters changes the text.
    TextAltered = TextAltered || is(kS, Alt);
  } else if (is(kB, Alt)) {
    ToggleBold();
  } else if (is(kU, Ctrl | Shift) || is(kU, Alt)) {
    ToggleUnderline();
  } else if (is(kI, Ctrl | Shift) || is(kI, Alt)) {
    ToggleItalic();
  } else if (is(vk::Home, Ctrl | Shift)) {
    PlainCharacterFormatting();
  } else {
    return;
  }
  vkCode = 0;
}

}  // namespace vh
