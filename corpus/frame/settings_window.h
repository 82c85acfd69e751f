#pragma once
// frmSettings: the general options of the corpus program, the fonts and
// colours of its panes and result windows, the screen-lock password and
// the screen-lock picture.  Every control changes its setting at once;
// "&Close" only closes.  The settings file is written at the exit.

#include <QColor>
#include <QDialog>
#include <QHash>
#include <functional>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vh::corpus {

class CorpusMainWindow;

// The colour dialog; tests answer instead (nullopt: cancelled).
using ColourDialogRunner = std::function<std::optional<QColor>(const QColor &initial, QWidget *owner)>;
void setColourDialogRunner(ColourDialogRunner runner);
// The colour dialog (or the runner a test installed).
std::optional<QColor> askColour(const QColor &initial, QWidget *owner);

// The check boxes of the " Display " frame: caption and settings line.
struct SettingsCheckBox {
  const char *name;
  const char *caption;
  int line;
};
const QList<SettingsCheckBox> &settingsCheckBoxes();

class frmSettings : public QDialog, public ModalDriver<frmSettings> {
 public:
  explicit frmSettings(CorpusMainWindow &window);
  static void showModal(CorpusMainWindow &window);

  QHash<QString, QCheckBox *> checkBoxes;  // by control name
  QLineEdit *txtReturnPassword = nullptr;
  QLabel *lblGetWallpaper = nullptr;
  QPushButton *cmdErrorMessages = nullptr, *cmdGetWallpaper = nullptr, *cmdYourBrowser = nullptr,
              *cmdCustomProg = nullptr, *cmdMarkup = nullptr, *cmdPuncDelimit = nullptr, *cmdAccept = nullptr,
              *imgQuickHelp = nullptr;
  QPushButton *cmdReturnsListFont = nullptr, *cmdGridFont = nullptr, *cmdGridColour = nullptr,
              *cmdRetrieveColour = nullptr, *cmdReturnsTextFont = nullptr, *cmdMenuFont = nullptr,
              *cmdTextFont = nullptr, *cmdTextBackColour = nullptr, *cmdTreeFont = nullptr,
              *cmdTreeBackColour = nullptr;

  void ShowChoices();

 private:
  CorpusMainWindow &w_;
  void chooseColour(QPushButton *button, int line, bool blackCancels);
};

// "Settings" (F3), and the windows for the user's own browser (Alt+B)
// and program (F9).
void installSettingsWindow(CorpusMainWindow &window);

}  // namespace vh::corpus
