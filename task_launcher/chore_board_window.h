#pragma once
// frmMain, "Chore Board": the launcher strip.  Its menus (launcher_menus.h)
// and the 26 links of its link bar start programs (launcher_routines.h) or
// run the window's own commands; it keeps its place, size, link size and
// link bar in Chore_Board.ini and writes them when it closes.

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <array>

#include "task_launcher/launcher_layout.h"
#include "task_launcher/launcher_menus.h"
#include "task_launcher/launcher_skins.h"

namespace vh::chore {

// One picture link of the bar: a click runs its link.
class LinkImage : public QLabel {
  Q_OBJECT
 public:
  LinkImage(int index, QWidget *parent);
  int index() const { return index_; }
  // How the name is written across a picture of the given size: the
  // largest font that fits, its letters narrowed (squeeze below 1) before
  // the font grows smaller, down to a few pixels on the smallest pictures.
  struct Caption {
    QFont font;
    double squeeze = 1.0;
  };
  static Caption captionFor(const QFont &base, const QSize &picture, const QString &name);
  // The name as written: a joined name ("PendingList") may break where its
  // second word begins.
  static QString captionText(const QString &name);
  // The least size that still reads; the shipped picture size gives every
  // name at least this.
  static constexpr int kReadableCaptionPixels = 8;

 Q_SIGNALS:
  void clicked(int index);

 protected:
  void mouseReleaseEvent(QMouseEvent *event) override;
  // The picture with the link's name written across it: the pictures alone
  // are shapes that do not say what they start.
  void paintEvent(QPaintEvent *event) override;

 private:
  int index_;
};

struct LinkEntry {
  const char *tooltip;
  const char *command;  // a routine of the menus' table
};
const std::array<LinkEntry, kLinkCount> &linkTable();

// The default path of each program the launcher starts by routine name;
// "" for a routine that is not such a start.
QString defaultPathOf(const QString &command);

class frmMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmMain(QWidget *parent = nullptr);

  // The start-up after the single-copy check: reads the settings, places
  // and sizes the window, applies the skin and builds the menus.
  void startUp();

  QWidget *Picture1;
  std::array<LinkImage *, kLinkCount> imgLink{};
  Skinner *Skinner1;
  LauncherMenus &menus() { return menus_; }

  // The window commands.
  void RunLink(int index);
  void ToggleLinkBar();
  void IncreaseImageSize() { ChangeLinkImageSize(1); }
  void DecreaseImageSize() { ChangeLinkImageSize(2); }
  void ChangeLinkImageSize(int step);
  void UseScreenWidth();
  void ToggleTopBottom();
  void SetMenuFont();
  void ShowSkinChooser();
  void ShowAbout();
  void ExitProgram();
  void GetCustomBrowser();
  void GetDeadlinesFile();
  void GetAddressesFile();
  void SetMenuColors();

  bool dockedAtTop() const { return dockedAtTop_; }
  // The window's place and size in twips, as the settings keep them.
  TwipsRect placeTwips() const;
  void setPlaceTwips(const TwipsRect &place);
  TwipsRect workAreaTwips() const;
  MenuColours menuColours() const { return menuColours_; }

 protected:
  void resizeEvent(QResizeEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

 private:
  void registerCommands();
  void layOutLinks();
  void chooseFileSetting(int settingLine, const QString &title, const QString &filter);
  LauncherMenus menus_;
  bool layoutReady_ = true;
  bool dockedAtTop_ = true;
  bool unloaded_ = false;
  MenuColours menuColours_;
};

}  // namespace vh::chore
