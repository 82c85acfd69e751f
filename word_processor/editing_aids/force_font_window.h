#pragma once
// frmForceFont: a font name from the user's short list of favourite fonts,
// a size and one attribute put on the selection in one step.  The list
// lives in a list file (settings line 938): fonts added through the font
// dialog, removed, loaded from another file and saved; a list changed in an
// opening is written back to its file as the window closes.

#include <QDialog>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QMenuBar;
class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::scribe {

// The font list file: one name a line; empty lines and "--------" lines
// are no entries.  The writer writes every entry (the "--------" entry
// included) with CR LF, so that writing and reading give the same list.
QStringList readFontList(const QByteArray &bytes);
QByteArray fontListBytes(const QStringList &entries);

// The apply step on a text: font name and size unless their first entries
// are chosen (empty name, size 0), then the attribute by its name;
// `onlyThis` or "Normal" first gives plain characters.  With
// `paragraphIfNoSelection` and no selection the caret's paragraph is
// selected first.
struct ForceFontChoice {
  QString fontName;
  int size = 0;
  QString attribute;
  bool onlyThis = false;
  bool paragraphIfNoSelection = false;
  int baselineOffset = 0;
};
void ApplyForceFont(TextControl &t, const ForceFontChoice &choice);

class frmForceFont : public QDialog, public ModalDriver<frmForceFont> {
 public:
  explicit frmForceFont(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QMenuBar *menuBar = nullptr;
  QListWidget *lstName = nullptr, *lstSize = nullptr, *lstAttr = nullptr;
  QComboBox *cboSubSuper = nullptr;
  QCheckBox *chkOnlyAttr = nullptr, *chkForceFontParagraph = nullptr;
  QLabel *lblFontList = nullptr;
  QPushButton *cmdApply = nullptr, *cmdGetList = nullptr, *cmdSave = nullptr, *cmdAddFont = nullptr,
              *cmdDelete = nullptr, *cmdCancel = nullptr;
  bool altered = false;
  // The list file could not be read as a list: closing leaves it alone.
  bool readFailed_ = false;

  void mnuApply_Click();
  void mnuGetList_Click();
  void mnuAddFont_Click();
  void mnuRemove_Click();
  void ReadFontList();
  // ask 1: "&Save" asks a name first; ask 0: the list written back to its
  // own file unless it is the one read.  A failure is said, and false.
  bool SaveFontList(int ask);
  void StoreParagraphOption();

  // The list as last read, "--------" first, while it is unchanged.
  static void forgetCachedList();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;
};

}  // namespace vh::scribe
