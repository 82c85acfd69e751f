#include "common/core/click_options.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

#include "common/core/control_helpers.h"

namespace vh {

int frmClickOptions::ClickChoice = 0;

namespace {

frmClickOptions::Runner &runner() {
  static frmClickOptions::Runner r;
  return r;
}

void addItems(QMenu &menu, const QList<ClickItem> &items) {
  for (const ClickItem &item : items) {
    if (item.caption.isEmpty()) {
      menu.addSeparator();
    } else if (!item.items.isEmpty()) {
      QMenu *sub = menu.addMenu(item.caption);
      addItems(*sub, item.items);
    } else {
      QAction *a = menu.addAction(item.caption);
      a->setData(item.number);
    }
  }
}

ClickItem sub(const char *caption, QList<ClickItem> items) { return ClickItem{QString::fromUtf8(caption), 0, std::move(items), {}}; }
ClickItem leaf(const char *caption, int number) { return ClickItem{QString::fromUtf8(caption), number, {}, {}}; }

}  // namespace

void frmClickOptions::setRunner(Runner r) { runner() = std::move(r); }

std::unique_ptr<QMenu> frmClickOptions::build(const ClickMenu &spec, QWidget *parent) {
  auto menu = std::make_unique<QMenu>(spec.caption, parent);
  menu->setObjectName(spec.name);
  addItems(*menu, spec.items);
  ApplyMenuFont(menu.get());
  return menu;
}

int frmClickOptions::popup(QMenu &menu, const QPoint &at) {
  ClickChoice = 0;
  QAction *chosen = runner() ? runner()(menu) : menu.exec(at);
  if (chosen) ClickChoice = chosen->data().toInt();
  return ClickChoice;
}

int frmClickOptions::popup(const ClickMenu &spec, QWidget *parent, const QPoint &at) {
  const std::unique_ptr<QMenu> menu = build(spec, parent);
  return popup(*menu, at);
}

int frmClickOptions::popup(const ClickMenu &spec, QWidget *parent) { return popup(spec, parent, QCursor::pos()); }

QAction *frmClickOptions::findItem(QMenu &menu, const QString &caption) {
  for (QAction *a : menu.actions()) {
    if (a->menu()) {
      if (QAction *inner = findItem(*a->menu(), caption)) return inner;
    } else if (a->text() == caption) {
      return a;
    }
  }
  return nullptr;
}

const ClickMenu &dirsClickMenu() {
  static const ClickMenu menu{
      QStringLiteral("mnuDirs"),
      QStringLiteral("&Dirs"),
      {leaf("Remove USB drive", 1), leaf("Disk probe", 2), leaf("&Folder operations", 133),
       sub("Tree functions",
           {leaf("Two dr&ive display", 10), leaf("Reread dri&ves", 17), leaf("Ma&ke directory", 11),
            leaf("Rena&me directory", 12), leaf("&Manipulate folders", 13), leaf("C&opy dir./branch", 14),
            leaf("Mo&ve dir./branch", 15), leaf("D&elete dir./branch", 16), leaf("Si&ze of tree branch", 8),
            leaf("&Files in tree branch", 9)}),
       leaf("&Find files", 3), leaf("Fi&nd text", 4), leaf("Find dir. / copy tree", 5), leaf("Filter for listing", 21),
       leaf("B&ackup disk", 18), leaf("Batch back&up", 19), leaf("&Open explorer", 6), leaf("Appearance", 20)}};
  return menu;
}

const ClickMenu &listClickMenu() {
  static const ClickMenu menu{
      QStringLiteral("MnuList"),
      QStringLiteral("&List"),
      {leaf("&Open file with ...", 1), leaf("&File info", 2), leaf("Directory info", 3),
       sub("View/edit files", {leaf("&View file", 13), leaf("&New file", 14), leaf("&Edit file", 15),
                               leaf("File previe&w", 16), leaf("&Tile preview", 17)}),
       sub("Manipulate files",
           {leaf("&Copy files", 5), leaf("&Move files", 6), leaf("Select &all", 7), leaf("S&orting files", 8),
            leaf("&Rename file", 10), leaf("Rename &Unicode file", 100), leaf("&Duplicate file", 11),
            leaf("&Delete files", 9), leaf("Date &stamp for files", 12), leaf("Convert file type", 121),
            leaf("Build composite file", 122)}),
       leaf("Fi&nd file", 18), ClickItem{QStringLiteral("Find text"), 0, {}, QStringLiteral("FindText")},
       leaf("B&ackup disk", 19), leaf("Batch back&up", 20), leaf("Explo&rer", 21), leaf("Small explorer", 4),
       leaf("Appearance", 22)}};
  return menu;
}

const ClickMenu &editorClickMenu() {
  static const ClickMenu menu{
      QStringLiteral("MnuEditor"),
      QStringLiteral("Text"),
      {leaf("Open file   ( Ctrl-O )", 1), leaf("New file   ( Ctrl-N )", 2), leaf("Save text  ( Ctrl-S )", 3),
       leaf("Save as...   ( F10 )", 4), leaf("Font selection    ( Ctrl-1 )", 14),
       sub("Find/replace", {leaf("Find a string  ( Ctrl-F )", 6), leaf("Replace strings  ( Ctrl-R )", 7),
                            leaf("Undo last step   ( Ctrl-Z )", 5)}),
       sub("Copy/move text",
           {leaf("Select all   ( Ctrl-A )", 8), leaf("Copy text    ( Ctrl-C )", 9), leaf("Cut text   ( Ctrl-X )", 10),
            leaf("Paste text   ( Ctrl-V )", 11), leaf("Windows clipboard  ( Ctrl-Alt-V )", 12),
            leaf("Cumulative clipboard  ( Ctrl-Y )", 13)}),
       leaf("Exit text editor   ( Alt-F4 )", 15)}};
  return menu;
}

}  // namespace vh
