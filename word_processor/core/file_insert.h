#pragma once
// Moving text between the open document and a file without opening that
// file in a window: a whole file inserted at the caret, the selection (or
// the whole text) appended to the start or the end of another file, and
// untitled texts collected in the bucket file, newest first.  A file is
// only ever rewritten after it was read whole: one that cannot be read is
// left as it is and the user is told why.

#include <QByteArray>
#include <QString>
#include <functional>

namespace vh {
class TextControl;
}

namespace vh::scribe {

class DocumentWindowBase;

// Shift+F5 and Insert "&Text file": asks for a file and inserts it at the
// caret of the active text.
void InsertFile();
// The file put at the caret of `target`: RTF, DOC, DOCX, XLSX and HTML as
// rich text, anything else as plain text.  False (and "Can't import file: "
// said) when it could not be read.
bool InsertFileAtCaret(TextControl *target, const QString &path);

// Ctrl+Shift+A: the selection, or the whole text, appended to a file the
// user chooses.  `closeWindow` closes the document window with its own
// save question when the user asks to unload the text afterwards.
void AppendToFile(DocumentWindowBase *window, const std::function<void()> &closeWindow);
// The name value of the dialog equal to the window's own file name: the
// warning, nothing written.
void WarnAppendToSelf(const QString &current, const QString &chosen);
QString appendToSelfWarning(const QString &current, const QString &chosen);

// The save of an untitled text: how to keep it (bucket file, a file of its
// own, not at all); `chooseBucketFile` and `viewFile` reach what the
// window's buttons open.  True when the text went to the bucket file.
struct BucketFileHooks {
  std::function<QString(const QString &current)> chooseBucketFile;
  std::function<void(const QString &path)> viewFile;
  std::function<void(const QString &folder)> exploreFolder;
  std::function<void()> saveAs;
};
bool AppendToBucketFile(DocumentWindowBase *window, const BucketFileHooks &hooks);

// Reads `path` whole into `scratch` in the format of its ending; "" when
// it was read whole, else why it cannot be rewritten.  A file that does
// not exist yet, or is empty, reads as an empty text.
QString readWholeForAppend(TextControl &scratch, const QString &path);
// `rtf` put into `scratch` as the append and the bucket file place it:
// at the end after a separator, at the start between two separators, or
// first of all with the separator after it.
enum class AppendPlace { End, Start, BucketTop };
void placeAppendedText(TextControl &scratch, const QByteArray &rtf, AppendPlace place);
// `scratch` written whole to `path` in the format of its ending.
bool writeAppendTarget(TextControl &scratch, const QString &path, QString *error);

}  // namespace vh::scribe
