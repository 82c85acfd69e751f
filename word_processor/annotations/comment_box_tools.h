#pragma once
// The writing aids of the small comment boxes (the comment chooser's
// compose box and the single comment's box): the shared pickers opened
// under the box's caller code so that they write into the box, the format
// tags, and the keys both boxes take.  `inserted` runs after a tool put
// text into the box (the chooser asks about such text at closing).

#include <QPointer>
#include <functional>

class QWidget;

namespace vh {
class TextControl;
}

namespace vh::scribe {

class CommentBoxTools {
 public:
  CommentBoxTools(TextControl *box, int callerCode, QWidget *owner, std::function<void()> inserted = {});
  ~CommentBoxTools();
  CommentBoxTools(const CommentBoxTools &) = delete;
  CommentBoxTools &operator=(const CommentBoxTools &) = delete;
  // The small strings window, the storage area and the clipboard viewer
  // write into the box under its code from now on, until these tools go.
  void registerTargets();

  void smallStrings();
  void symbolTables();  // the Unicode tables
  void asciiTable();
  void viewAndPaste();
  void cumulativeClip();
  void wordList();
  void dateString();
  void moreSymbols();  // the box's own symbol dialog
  void find(bool replace);
  // "<B>" and the others around the selection (kind 0 italic, 1 bold,
  // 2 underline, 3 strike-through).
  void formatTags(int kind);
  // The tag pairs out of the selection ("No text selected!" without one).
  void removeFormatTags();
  // The two characters around the caret change places; nothing at either
  // end of the box.
  void swap();
  // The box's keys (`keyDown` sets a handled key to 0) come before the
  // program's shortcuts while the box has the focus in `window`; the
  // window's own menu keys follow them.
  void keepKeysFirst(QWidget *window, std::function<void(int &key, int &shift)> keyDown);
  // The keys both boxes take; true (the key swallowed) when it was one.
  bool boxKey(int key, int shift, bool *closeWindow);

 private:
  template <class F>
  void underCode(F &&run);
  QPointer<TextControl> box_;
  int code_;
  QWidget *owner_;
  std::function<void()> inserted_;
  bool registered_ = false;
};

}  // namespace vh::scribe
