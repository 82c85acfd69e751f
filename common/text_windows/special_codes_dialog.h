#pragma once
// frmSpecial: the special codes a find or replace string may hold ("^p" a
// paragraph end and its kin) and the program's markers, chosen by name and
// handed to one of three boxes of the caller: the find string (0), the
// replace string (1) or the end marker (2).

#include <QDialog>
#include <QStringList>

#include "common/platform/system/modal_driver.h"
#include "common/platform/system/special_codes.h"

class QListWidget;
class QPushButton;

namespace vh {

// The names the list shows, in order, and the code each hands back; the
// three markers follow them, each named by what it marks.
const QStringList &specialCodeNames();
const QStringList &specialCodes();

struct SpecialCodeChoice {
  QString text;     // empty: nothing chosen
  int target = -1;  // 0 find, 1 replace, 2 end marker
};

// A program's own list of codes: the names the list shows and the code
// each hands back, in the same order.
struct SpecialCodeList {
  QStringList names, codes;
  // With a caption the list stands in a frame of that caption, in a
  // fixed-pitch font, and the first box's button is the default one.
  QString frame;
  // The window's caption; empty for "Special characters".
  QString caption;
  // For a caller that takes the code into one box of its own: the first
  // button reads "&Accept", the second stands blank and disabled.
  bool acceptMode = false;
};

// The find-text program's five codes in the frame its search strings use.
const SpecialCodeList &finderSpecialCodes();

class frmSpecial : public QDialog, public ModalDriver<frmSpecial> {
 public:
  // `markers`: the comment marker and the two table-of-contents markers,
  // listed in a frame as " X  (Comment marker)" and so on, each handing back
  // its character; `openTargets`: which of the three boxes can take a code.
  frmSpecial(const QStringList &markers, const QList<bool> &openTargets, QWidget *parent = nullptr);
  static SpecialCodeChoice choose(const QStringList &markers, const QList<bool> &openTargets, QWidget *parent = nullptr);
  // The same over a program's own codes; a box beyond `openTargets` has no
  // button at all.
  frmSpecial(const SpecialCodeList &list, const QList<bool> &openTargets, QWidget *parent = nullptr);
  static SpecialCodeChoice choose(const SpecialCodeList &list, const QList<bool> &openTargets,
                                  QWidget *parent = nullptr);

  QListWidget *lstSpecial;
  QPushButton *cmdFind, *cmdReplace, *cmdEndMarker, *cmdCancel;
  SpecialCodeChoice choice;

  // The selected entry into the box of `target`, and close.
  void enterInto(int target);

 private:
  // A program's own list in a frame stands in a fixed-pitch font with the
  // first box's button the default one (`fixedPitch`).
  void build(const QStringList &names, const QList<bool> &openTargets, bool hideClosed,
             const QString &frame = QString(), bool fixedPitch = true);
  QStringList codes_;
};

}  // namespace vh
