#pragma once
// Skins: a picture "Skin_*.bmp" becomes the background of every launcher
// window, and gives the two skin colours: the first is the picture's mean
// colour, the second that colour at a shade about three fifths as bright.
// A window in a skin takes the first colour as its back colour and black
// or white text, whichever reads on it.  The menus are coloured from the
// skin's state (SetMenuColors) through a style sheet.

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QObject>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QListWidget;
class QLineEdit;
class QMenuBar;
class QPushButton;

namespace vh::chore {

// Windows colour values (&H00BBGGRR).
inline qint64 winColour(const QColor &c) { return c.red() | (c.green() << 8) | (qint64(c.blue()) << 16); }
inline QColor qColourOf(qint64 v) { return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)); }

// A usable skin file: named, existing, ending in ".bmp" in any case.
bool isUsableSkinFile(const QString &path);
// The picture of a skin file; a null image for a file that is not a
// picture, is cut short, or would need more memory than any skin does.
QImage loadSkinPicture(const QString &path);

struct SkinColours {
  qint64 tone = 0;
  qint64 shade = 0;
};
SkinColours skinColoursOf(const QImage &picture);

// The nine menu colours, in the order they are set.
struct MenuColours {
  qint64 SkinToneColor = 0, SkinShadeColor = 0, SkinToneColor2 = 0;
  qint64 WindowTextColor = 0, WindowTextColor2 = 0;
  qint64 ContrastBackColor = 0, ContrastTextColor = 0, ContrastTextColor2 = 0, ContrastTextColor3 = 0;
};
// previous: the colours set before (SkinToneColor2 keeps its value when
// the skin is off).
MenuColours menuColoursFor(bool skinOn, const SkinColours &skin, qint64 windowBack, qint64 windowText,
                           const MenuColours &previous);
// The menus' style sheet for those colours.  A system colour value (the
// button text's) is taken from the palette.
QString menuStyleSheet(const MenuColours &colours);

// The skin of one window (the child "Skinner1" of each launcher window).
class Skinner : public QObject {
  Q_OBJECT
 public:
  explicit Skinner(QWidget *window);
  // False (and the window's skin as it was) when the picture cannot be used.
  bool setSkinPicture(const QImage &picture);
  bool isOn() const { return on_; }
  void setOn(bool on);
  SkinColours colours() const { return colours_; }
  qint64 backColour() const;
  qint64 textColour() const;
  // Lets the user tint the skin with a colour of their choice.
  void adjustSkin();
  QWidget *holder() const { return window_; }

 Q_SIGNALS:
  void skinChanged();

 private:
  void paintWindow();
  QWidget *window_;
  QImage picture_, shown_;
  SkinColours colours_;
  bool on_ = false;
  qint64 designedBack_;
};

// The skinner of a window, nullptr for a window without one.
Skinner *skinnerOf(QWidget *window);
// Gives every launcher window with a skinner the picture of the file, the
// last opened first; a file that cannot be used changes nothing.
void applySkinToAllWindows(const QString &skinFile);

// "Available skins".
class frmChooseSkin : public QDialog, public ModalDriver<frmChooseSkin> {
 public:
  // mainSkinner: the launcher window's, which "&Adjust skin" acts on.
  frmChooseSkin(Skinner *mainSkinner, QWidget *parent = nullptr);
  static void showModal(Skinner *mainSkinner, QWidget *parent = nullptr);

  QListWidget *File1;
  QPushButton *cmdChangeSkin, *cmdAdjustSkin, *cmdExit, *cmdGetFolder;
  QLineEdit *Text1;

  void FillSkinList();
  void ApplyChosenSkin();
  void getFolder();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  Skinner *mainSkinner_;
};

// The skin folder's "Skin_*.bmp" names in any letter case, in alphabetical
// order with letter case ignored; and which of them the chooser selects for
// a skin file (the first when none matches exactly).
QStringList skinNamesIn(const QString &folder);
int selectedSkinIndex(const QStringList &names, const QString &skinFile);
// SkinFolder + the name, with one separator between.
QString composeSkinPath(const QString &folder, const QString &name);

}  // namespace vh::chore
