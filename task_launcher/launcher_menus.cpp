#include "task_launcher/launcher_menus.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace vh::chore {

namespace {
using K = MenuItemKind;
constexpr int S = 1, C = 2, A = 4;
constexpr int F(int n) { return 111 + n; }  // F1 is 112
constexpr int L(char c) { return int(c); }  // "A" to "Z" are 65 to 90

// Alt + a letter is also the access key of the bar's items.  Where a key is
// both an item's shortcut and an access key ("&Custom browser" Alt+B, and
// "Top/&bottom", "Folio&box"), or the access key of two bar items ("&Office"
// and "&Own Files"), Qt finds it ambiguous and hands it round, so that one
// press docks the strip and the next starts a program.  Such a key is taken
// before Qt's shortcuts: the item's shortcut first, else the first bar item
// in menu order.
class AccessKeyGuard : public QObject {
 public:
  AccessKeyGuard(QMenuBar *bar, QHash<QKeyCombination, QAction *> owners)
      : QObject(bar), bar_(bar), owners_(std::move(owners)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != bar_->window() || !bar_->isVisible()) return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    QAction *owner = owners_.value(key->keyCombination());
    if (!owner || !owner->isEnabled()) return false;
    // The override keeps the key from Qt's shortcuts; its press comes here.
    event->accept();
    if (type == QEvent::KeyPress) {
      if (owner->menu())
        bar_->setActiveAction(owner);
      else
        owner->trigger();
    }
    return true;
  }

 private:
  QMenuBar *bar_;
  QHash<QKeyCombination, QAction *> owners_;
};

}  // namespace

const QList<MenuRow> &launcherMenuRows() {
  static const QList<MenuRow> rows = {
      {nullptr, "keyFile", K::Title, "&File", "", 0, 0, ""},
      {"keyFile", "keyManager", K::Item, "File &Manager", "k47", C + S, L('M'), "LoadFileManager"},
      {"keyFile", "keyScanner", K::Item, "Sca&n Files", "k1", C + S, L('Y'), "mnuScanner_Click"},
      {"keyFile", "keyFolioBox", K::Item, "Fo&lio Box", "k51", C, L('L'), "LoadFolioBox"},
      {"keyFile", "keyFileCopy", K::Item, "File Cop&y", "k28", C + S, L('L'), "LoadFileCopier"},
      {"keyFile", "keyWEx", K::Item, "&Windows Explorer", "k37", C + S, F(9), "ExploreCurrentFolder"},
      {"keyFile", "keyGAtlas", K::Item, "&Glyph Atlas", "k71", C + A, L('U'), "LoadGlyphAtlas"},
      {"keyFile", "keyDawnKit", K::Item, "Dawn &Kit", "k42", A, L('S'), "LoadDawnKit"},
      {"keyFile", "", K::Separator, "", "", 0, 0, ""},
      {"keyFile", "keyFFiles", K::Item, "&Find Files", "k2", 0, F(4), "LoadFileFinder"},
      {"keyFile", "keyFText", K::Item, "Find &Text", "k3", C, L('F'), "LoadTextFinder"},
      {"keyFile", "keySpotter", K::Item, "&Spotter", "k50", C, L('Q'), "LoadQuickFinder"},
      {"keyFile", "", K::Separator, "", "", 0, 0, ""},
      {"keyFile", "keyDProbe", K::Item, "&Disk Probe", "k4", C + S, L('D'), "LoadDiskProbe"},
      {"keyFile", "keyCViewer", K::Item, "Clipboard &Viewer", "k5", S, F(2), "LoadClipboardViewer"},
      {"keyFile", "", K::Separator, "", "", 0, 0, ""},
      {"keyFile", "keyExit", K::Item, "E&xit", "k6", A, L('Q'), "ExitProgram"},

      {nullptr, "keyEdit", K::Title, "&Edit", "", 0, 0, ""},
      {"keyEdit", "keyScribe", K::Item, "&Word Processor", "k7", 0, F(5), "LoadScribe"},
      {"keyEdit", "keyNotes", K::Item, "&Notes Editor", "k8", C, L('N'), "LoadNotesEditor"},
      {"keyEdit", "keyUEdit", K::Item, "&Unicode Editor", "k71", C, L('U'), "LoadGlyphPad"},
      {"keyEdit", "keyLeaflets", K::Item, "&Leaflets", "k34", C, L('T'), "LoadTabbedNotes"},
      {"keyEdit", "keyRBinder", K::Item, "Ring&binder", "k9", C, L('B'), "LoadTabbedTexts"},
      {"keyEdit", "keyDbTabs", K::Item, "Text &Databases", "k52", C, L('D'), "LoadTextDatabases"},
      {"keyEdit", "keyWBench", K::Item, "Wor&kbench", "k10", 0, F(6), "LoadWorkbench"},
      {"keyEdit", "keyScratch", K::Item, "&Scratchpad", "k11", C, L('J'), "LoadScratchpad"},
      {"keyEdit", "keySnapT", K::Item, "&Snap Text", "k43", C + S, L('Q'), "LoadSnapText"},
      {"keyEdit", "", K::Separator, "", "", 0, 0, ""},
      {"keyEdit", "keyEmail", K::Item, "&Email Manager", "k49", C + S, L('E'), "LoadEmailManager"},
      {"keyEdit", "", K::Separator, "", "", 0, 0, ""},
      {"keyEdit", "keyLTree", K::Item, "&Lattice Tree", "k12", C + S, F(9), "LoadLatticeTree"},
      {"keyEdit", "keyPDF", K::Item, "&Folio Lens", "k13", C + S, F(8), "LoadPdfViewer"},

      {nullptr, "keyOffice", K::Title, "&Office", "", 0, 0, ""},
      {"keyOffice", "keyWord", K::Item, "&Word", "k14", C + S, L('W'), "LoadWordBlank"},
      {"keyOffice", "keyPPnt", K::Item, "&PowerPoint", "k15", C + S, L('P'), "LoadPowerPointBlank"},
      {"keyOffice", "keyExcel", K::Item, "E&xcel", "k16", C + S, L('X'), "LoadExcelBlank"},
      {"keyOffice", "keyAcc", K::Item, "&Access", "k17", C + S, L('A'), "LoadAccessBlank"},
      {"keyOffice", "keyPub", K::Item, "P&ublisher", "k18", C + S, L('U'), "LoadPublisherBlank"},
      {"keyOffice", "keyLoc", K::Item, "&Location of programs", "k19", 0, F(3), "ShowProgramLocations"},

      {nullptr, "keyUtil", K::Title, "&Utilities", "", 0, 0, ""},
      {"keyUtil", "", K::Separator, "", "", 0, 0, ""},
      {"keyUtil", "keyIFE", K::Item, "&Internet file editor", "k22", 0, F(2), "LoadPageEditor"},
      {"keyUtil", "keyFT", K::Item, "File &transfer", "k23", C, F(2), "LoadSecureCourier"},
      {"keyUtil", "keyZUZ", K::Item, "&Zip/unzip files", "k24", C + S, F(2), "LoadSqueezer"},
      {"keyUtil", "", K::Separator, "", "", 0, 0, ""},
      {"keyUtil", "keyPList", K::Item, "P&endingList utility", "k41", C + A, F(1), "LoadPendingList"},
      {"keyUtil", "keyLDead", K::Item, "Load &Deadlines file", "k25", C + A, F(2), "LoadDeadlinesFile"},
      {"keyUtil", "keyGDead", K::Item, "&Get Deadlines file", "k26", 0, 0, "GetDeadlinesFile"},
      {"keyUtil", "keyLAdd", K::Item, "Load Addr&esses file", "k27", C + A, F(3), "LoadAddressesFile"},
      {"keyUtil", "keyGAdd", K::Item, "Get Addresses &file", "k26", 0, 0, "GetAddressesFile"},
      {"keyUtil", "keyDiary", K::Item, "Diar&y utility", "k39", C + A, F(4), "LoadDiary"},
      {"keyUtil", "keyWeb", K::Item, "Web interface U&RL", "k30", C + A, F(5), "SetWebmailAddress"},
      {"keyUtil", "keyBrowser", K::Item, "&Custom browser", "k40", A, L('B'), "LoadCustomBrowser"},
      {"keyUtil", "keyGetBrowser", K::Item, "Get c&ustom browser", "k28", 0, 0, "GetCustomBrowser"},
      {"keyUtil", "keyWebList", K::Item, "Open &web list", "k60", C, L('W'), "ShowWebList"},
      {"keyUtil", "", K::Separator, "", "", 0, 0, ""},
      {"keyUtil", "keyYourProgram", K::Item, "Load your program", "k45", 0, F(9), "ShowSetYourProgram"},

      {nullptr, "keyGraph", K::Title, "&Graphics", "", 0, 0, ""},
      {"keyGraph", "keyImgE", K::Item, "&Image Editor", "k53", C + S, F(8), "LoadImageEditor"},
      {"keyGraph", "keyImgV", K::Item, "Image &Viewer", "k54", C + A, F(8), "LoadImageViewer"},
      {"keyGraph", "keyCSheet", K::Item, "Con&tact Sheet", "k55", 0, 0, "LoadImageThumbnails"},
      {"keyGraph", "", K::Separator, "", "", 0, 0, ""},
      {"keyGraph", "keyDraw", K::Item, "Drawing &utility", "k56", C + S, L('U'), "LoadDrawingUtility"},
      {"keyGraph", "keyJob", K::Item, "&Job Stream", "k57", 0, 0, "LoadJobStream"},
      {"keyGraph", "keyMag", K::Item, "&Magnifier", "k50", 0, 0, "LoadMagnifier"},
      {"keyGraph", "keyWall", K::Item, "&Wallpaper", "k58", 0, F(7), "ShowWallpaper"},
      {"keyGraph", "keyShow", K::Item, "&Slide Show", "k59", S, F(7), "LoadSlideShow"},

      {nullptr, "keyMisc", K::Title, "&Varia", "", 0, 0, ""},
      {"keyMisc", "keyAbout", K::Item, "&About this program", "k29", 0, 0, "ShowAbout"},
      {"keyMisc", "keyWidth", K::Item, "Use screen &width", "k31", C + A, L('W'), "UseScreenWidth"},
      {"keyMisc", "keyIncr", K::Item, "&Increase image size", "k32", 0, F(12), "IncreaseImageSize"},
      {"keyMisc", "keyDecr", K::Item, "&Decrease image size", "k33", S, F(12), "DecreaseImageSize"},
      {"keyMisc", "keySkin", K::Item, "Change &skin", "k25", C + S, F(12), "ShowSkinChooser"},
      {"keyMisc", "keyWall2", K::Item, "Wa&llpaper", "k42", A, F(10), "ShowWallpaper"},
      {"keyMisc", "", K::Separator, "", "", 0, 0, ""},
      {"keyMisc", "keyFont", K::Item, "Set me&nu font", "k34", 0, 0, "SetMenuFont"},
      {"keyMisc", "keyClock", K::Item, "Sho&w clock", "k35", S, F(11), "LoadClock"},
      {"keyMisc", "keyCalc", K::Item, "&Calculator", "k38", C + S, F(11), "LoadCalculator"},
      {"keyMisc", "", K::Separator, "", "", 0, 0, ""},
      {"keyMisc", "keyCustProgr", K::Item, "C&ustom programs", "k42", A, F(10), "ShowCustomPrograms"},
      {"keyMisc", "keyDesktop", K::Item, "&Goto desktop", "k48", C + A, L('D'), "ToggleDesktop"},

      {nullptr, "keyvertBars", K::BarItem, "||", "", 0, 0, ""},
      {nullptr, "keyIcons", K::BarItem, "&Icons", "", 0, 0, "ToggleLinkBar"},
      {nullptr, "keyUpDown", K::BarItem, "Top/&bottom", "", 0, 0, "ToggleTopBottom"},
      {nullptr, "keyDeskHaven", K::BarItem, "&Desk &Haven", "", 0, 0, "NowLoadDeskHaven"},
      {nullptr, "keyOwnFiles", K::BarItem, "&Own Files", "", 0, 0, "LoadOwnFiles"},
      {nullptr, "keyFolio", K::BarItem, "Folio&box", "", 0, 0, "LoadFolioBox"},
      {nullptr, "keyPellbrook", K::BarItem, "&Pellbrook", "", 0, 0, "LoadSuiteLauncher"},
      {nullptr, "keyLoaded", K::BarItem, "&Loaded Programs", "", 0, 0, "NowLoadTaskCensus"},
      {nullptr, "keyDesk", K::BarItem, "Des&ktop", "", 0, 0, "ToggleDesktop"},
  };
  return rows;
}

QKeySequence shortcutOf(int modifiers, int virtualKey) {
  if (virtualKey == 0) return QKeySequence();
  int key = 0;
  if (virtualKey >= 65 && virtualKey <= 90) key = Qt::Key_A + (virtualKey - 65);
  else if (virtualKey >= 112 && virtualKey <= 123) key = Qt::Key_F1 + (virtualKey - 112);
  else return QKeySequence();
  int mods = 0;
  if (modifiers & 1) mods |= Qt::SHIFT;
  if (modifiers & 2) mods |= Qt::CTRL;
  if (modifiers & 4) mods |= Qt::ALT;
  return QKeySequence(mods | key);
}

QIcon GetMenuIcon(const QString &key) {
  if (key.isEmpty()) return QIcon();
  const QString path = QStringLiteral(":/chore/pictures/%1.png").arg(key.toLower());
  return QFile::exists(path) ? QIcon(path) : QIcon();
}

void LauncherMenus::BuildLauncherMenus(QMenuBar *bar) {
  QHash<QString, QMenu *> menus;
  QSet<QKeySequence> taken;
  QHash<QKeyCombination, QAction *> byShortcut, byAccessKey;
  QSet<QKeyCombination> accessKeysTwice;
  const auto noteAccessKey = [&](QAction *a) {
    const QKeySequence access = QKeySequence::mnemonic(a->text());
    if (access.isEmpty()) return;
    if (byAccessKey.contains(access[0])) accessKeysTwice.insert(access[0]);
    else byAccessKey.insert(access[0], a);
  };
  actions_.clear();
  for (const MenuRow &row : launcherMenuRows()) {
    const QString caption = QString::fromLatin1(row.caption);
    if (row.kind == K::Title) {
      QMenu *menu = bar->addMenu(caption);
      menu->setObjectName(QString::fromLatin1(row.key));
      // "Utilities" opens with a separator line, which Qt would hide.
      menu->setSeparatorsCollapsible(false);
      menus.insert(QString::fromLatin1(row.key), menu);
      noteAccessKey(menu->menuAction());
      continue;
    }
    if (row.kind == K::BarItem) {
      QAction *a = bar->addAction(caption);
      a->setObjectName(QString::fromLatin1(row.key));
      QObject::connect(a, &QAction::triggered, bar, [this, caption] { dispatch(caption); });
      actions_ << a;
      noteAccessKey(a);
      continue;
    }
    QMenu *menu = menus.value(QString::fromLatin1(row.parent));
    if (!menu) continue;
    if (row.kind == K::Separator) {
      menu->addSeparator();
      continue;
    }
    QAction *a = menu->addAction(GetMenuIcon(QString::fromLatin1(row.icon)), caption);
    a->setObjectName(QString::fromLatin1(row.key));
    a->setIconVisibleInMenu(true);
    const QKeySequence keys = shortcutOf(row.modifiers, row.virtualKey);
    if (!keys.isEmpty()) {
      if (!taken.contains(keys)) {
        a->setShortcut(keys);
        taken.insert(keys);
        byShortcut.insert(keys[0], a);
      } else {
        // Both items show the key; only the first takes it, since Qt runs
        // neither of two actions that share one.
        a->setText(caption + QLatin1Char('\t') + keys.toString(QKeySequence::NativeText));
      }
    }
    QObject::connect(a, &QAction::triggered, bar, [this, caption] { dispatch(caption); });
    actions_ << a;
  }
  QHash<QKeyCombination, QAction *> owners;
  for (auto it = byAccessKey.cbegin(); it != byAccessKey.cend(); ++it) {
    if (QAction *item = byShortcut.value(it.key())) owners.insert(it.key(), item);
    else if (accessKeysTwice.contains(it.key())) owners.insert(it.key(), it.value());
  }
  if (!owners.isEmpty()) new AccessKeyGuard(bar, std::move(owners));
}

QString LauncherMenus::commandOfCaption(const QString &caption) {
  for (const MenuRow &row : launcherMenuRows())
    if (row.kind != K::Title && row.kind != K::Separator && caption == QLatin1String(row.caption))
      return QString::fromLatin1(row.command);
  return QString();
}

bool LauncherMenus::dispatch(const QString &caption) { return run(commandOfCaption(caption)); }

bool LauncherMenus::run(const QString &command) const {
  if (command.isEmpty()) return false;
  const Handler handler = handlers_.value(command);
  if (!handler) return false;
  handler();
  return true;
}

QAction *LauncherMenus::action(const QString &caption) const {
  for (QAction *a : actions_)
    if (a->text() == caption || a->text().section(QLatin1Char('\t'), 0, 0) == caption) return a;
  return nullptr;
}

void setMenuFont(QMenuBar *bar, const QString &name, int size, bool bold) {
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSizeF(8.25);
  if (!name.isEmpty()) font.setFamily(name);
  if (size > 0) font.setPointSize(size);
  font.setBold(bold);
  bar->setFont(font);
  for (QMenu *menu : bar->findChildren<QMenu *>()) menu->setFont(font);
}

}  // namespace vh::chore
