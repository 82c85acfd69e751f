#pragma once
// A page in the engine's own editing mode: the page is loaded from the text
// given (relative links against a base address), a default style sheet and
// an editor font go in first, and the user edits it as it looks.  Commands
// run through the page's execCommand; the element path and the commands in
// force at the caret come back over a web channel whenever the selection
// moves, so that a window's Qt tool bar and path bar can follow them.

#include <QFont>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>

#include "common/web_view/page_view.h"

class QTemporaryDir;
class QWebChannel;

namespace vh {

class EditingView;

// The one object the page's script sees: it can report its selection and
// nothing else of the window.
class EditingSelectionBridge : public QObject {
  Q_OBJECT
 public:
  explicit EditingSelectionBridge(EditingView *view);
  Q_INVOKABLE void reportSelection(const QStringList &path, const QStringList &active);

 private:
  EditingView *view_;
};

class EditingView : public PageView {
  Q_OBJECT
 public:
  explicit EditingView(QWidget *parent = nullptr);
  ~EditingView() override;

  // What the page opens with; takes effect at the next load().
  void setDefaultStyleSheet(const QString &css) { styleSheet_ = css; }
  void setEditorFont(const QString &family, int pointSize, bool bold);
  // Loads the HTML text editable; base is where relative links point.
  void load(const QString &html, const QUrl &base);
  QUrl baseAddress() const { return base_; }
  bool ready() const { return ready_; }

  // document.execCommand(name, false, value).
  void runEditCommand(const QString &name, const QString &value = QString());
  // The page's HTML as it stands now, handed to the callback.
  void readHtml(const std::function<void(const QString &)> &done);
  // The whole page as it stands now, its document type first, without the
  // style sheet and the base address the view put in: what the user may
  // carry back over the source the page was loaded from.
  void readPage(const std::function<void(const QString &)> &done);

  QStringList elementPath() const { return path_; }
  QStringList activeCommands() const { return active_; }

  // What the page's script reports through the bridge.
  void reportSelection(const QStringList &path, const QStringList &active);

 Q_SIGNALS:
  void editingReady();
  void selectionMoved(const QStringList &path, const QStringList &active);

 private:
  QString styleSheet_, fontCss_;
  QUrl base_;
  bool ready_ = false;
  QStringList path_, active_;
  QWebChannel *channel_;
  std::unique_ptr<QTemporaryDir> pageFolder_;  // where the page is written to load
};

// The bytes of the page file: the base address as a <base> element at the
// head's start and a UTF-8 byte-order mark.
QByteArray editablePageBytes(const QString &html, const QUrl &base);

// The commands whose state the page reports (queryCommandState).
QStringList editingStateCommands();

}  // namespace vh
