#include "common/web_view/editing_view.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QJsonDocument>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace vh {

namespace {

QString jsString(const QString &text) {
  // A JSON array of one string is a valid script literal for any text.
  const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
  return QString::fromUtf8(json.mid(1, json.size() - 2));
}

}  // namespace

EditingSelectionBridge::EditingSelectionBridge(EditingView *view) : QObject(view), view_(view) {}

void EditingSelectionBridge::reportSelection(const QStringList &path, const QStringList &active) {
  view_->reportSelection(path, active);
}

QStringList editingStateCommands() {
  return {QStringLiteral("bold"),          QStringLiteral("italic"),       QStringLiteral("underline"),
          QStringLiteral("strikeThrough"), QStringLiteral("justifyLeft"),  QStringLiteral("justifyCenter"),
          QStringLiteral("justifyRight"),  QStringLiteral("insertOrderedList"), QStringLiteral("insertUnorderedList")};
}

// The page as a file: the base address as a <base> element where the head
// starts (else where the document starts), and a byte-order mark, which
// wins over any charset the page itself names.
QByteArray editablePageBytes(const QString &html, const QUrl &base) {
  QString page = html;
  if (base.isValid() && !base.isEmpty()) {
    QString href = base.toString(QUrl::FullyEncoded);
    href.replace(QLatin1Char('&'), QLatin1String("&amp;")).replace(QLatin1Char('"'), QLatin1String("&quot;"));
    const QString element = QStringLiteral("<base href=\"%1\">").arg(href);
    qsizetype at = 0;
    for (const char *opening : {"<head\\b[^>]*>", "<html\\b[^>]*>", "<!doctype\\b[^>]*>"}) {
      const QRegularExpressionMatch m =
          QRegularExpression(QLatin1String(opening), QRegularExpression::CaseInsensitiveOption).match(page);
      if (m.hasMatch()) {
        at = m.capturedEnd();
        break;
      }
    }
    page.insert(at, element);
  }
  return QByteArray("\xEF\xBB\xBF") + page.toUtf8();
}

EditingView::EditingView(QWidget *parent) : PageView(parent), channel_(new QWebChannel(this)) {
  // The page is edited, not run: its own scripts would rewrite what is being
  // edited, open boxes of their own and read files through the file
  // address.  The editor's scripts run in a world of their own, which this
  // does not stop.
  settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
  channel_->registerObject(QStringLiteral("editor"), new EditingSelectionBridge(this));
  page()->setWebChannel(channel_, QWebEngineScript::ApplicationWorld);
  // The channel's own script, then the report of every selection move.
  QFile api(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
  QString script;
  if (api.open(QIODevice::ReadOnly)) script = QString::fromUtf8(api.readAll());
  QStringList states;
  for (const QString &c : editingStateCommands()) states << jsString(c);
  script += QStringLiteral(R"(
(function() {
  var states = [%1];
  function report(editor) {
    var path = [];
    var sel = document.getSelection();
    var node = sel && sel.rangeCount ? sel.getRangeAt(0).startContainer : null;
    if (node && node.nodeType !== 1) node = node.parentNode;
    for (; node && node.nodeType === 1; node = node.parentNode) path.unshift(node.nodeName.toLowerCase());
    var active = [];
    for (var i = 0; i < states.length; ++i) {
      try { if (document.queryCommandState(states[i])) active.push(states[i]); } catch (e) {}
    }
    editor.reportSelection(path, active);
  }
  new QWebChannel(qt.webChannelTransport, function(channel) {
    var editor = channel.objects.editor;
    document.addEventListener('selectionchange', function() { report(editor); });
    document.addEventListener('input', function() { report(editor); });
  });
})();
)")
                .arg(states.join(QLatin1Char(',')));
  QWebEngineScript follow;
  follow.setName(QStringLiteral("vh-editing-follow"));
  follow.setInjectionPoint(QWebEngineScript::DocumentReady);
  follow.setWorldId(QWebEngineScript::ApplicationWorld);
  follow.setRunsOnSubFrames(false);
  follow.setSourceCode(script);
  page()->scripts().insert(follow);
  connect(this, &QWebEngineView::loadFinished, this, [this](bool) {
    // The style sheet goes first in the page's head, so the page's own
    // rules win over it; the editor font comes after it.
    const QString css = styleSheet_ + fontCss_;
    page()->runJavaScript(
        QStringLiteral("(function(){var s=document.createElement('style');s.id='vh-default-style';s.textContent=%1;"
                       "var h=document.head||document.documentElement;h.insertBefore(s,h.firstChild);"
                       "document.designMode='on';return document.designMode;})()")
            .arg(jsString(css)),
        QWebEngineScript::ApplicationWorld, [this](const QVariant &) {
          ready_ = true;
          Q_EMIT editingReady();
        });
  });
}

EditingView::~EditingView() = default;

void EditingView::setEditorFont(const QString &family, int pointSize, bool bold) {
  fontCss_.clear();
  if (family.trimmed().isEmpty()) return;
  fontCss_ = QStringLiteral(" body {font-family: %1;").arg(jsString(family.trimmed()));
  if (pointSize > 0) fontCss_ += QStringLiteral(" font-size: %1pt;").arg(pointSize);
  if (bold) fontCss_ += QStringLiteral(" font-weight: bold;");
  fontCss_ += QStringLiteral("}");
}

void EditingView::load(const QString &html, const QUrl &base) {
  ready_ = false;
  base_ = base;
  // Content handed over directly becomes a data address, which the engine
  // cuts at 2 MB; a page of any size loads from a file.
  if (!pageFolder_) pageFolder_ = std::make_unique<QTemporaryDir>();
  if (pageFolder_->isValid()) {
    QFile file(pageFolder_->filePath(QStringLiteral("page.html")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      const QByteArray bytes = editablePageBytes(html, base);
      if (file.write(bytes) == bytes.size() && file.flush()) {
        file.close();
        QWebEngineView::load(QUrl::fromLocalFile(file.fileName()));
        return;
      }
    }
  }
  // No file for it: a page within the data address's bound still shows.
  setContent(html.toUtf8(), QStringLiteral("text/html;charset=UTF-8"), base);
}

void EditingView::runEditCommand(const QString &name, const QString &value) {
  page()->runJavaScript(QStringLiteral("document.execCommand(%1, false, %2);").arg(jsString(name), jsString(value)),
                        QWebEngineScript::ApplicationWorld);
}

void EditingView::readHtml(const std::function<void(const QString &)> &done) {
  page()->runJavaScript(QStringLiteral("document.body ? document.body.innerHTML : ''"),
                        QWebEngineScript::ApplicationWorld,
                        [done](const QVariant &v) {
                          if (done) done(v.toString());
                        });
}

void EditingView::readPage(const std::function<void(const QString &)> &done) {
  const QString href = base_.isValid() && !base_.isEmpty() ? base_.toString(QUrl::FullyEncoded) : QString();
  page()->runJavaScript(
      QStringLiteral(
          "(function(href){var root=document.documentElement;if(!root)return '';var copy=root.cloneNode(true);"
          "var own=copy.querySelector('#vh-default-style');if(own)own.remove();"
          "if(href){var b=copy.querySelector('base');if(b&&b.getAttribute('href')===href)b.remove();}"
          "var t=document.doctype,head='';"
          "if(t){head='<!DOCTYPE '+t.name+(t.publicId?' PUBLIC \"'+t.publicId+'\"':'')+"
          "(t.systemId?(t.publicId?'':' SYSTEM')+' \"'+t.systemId+'\"':'')+'>\\r\\n';}"
          "return head+copy.outerHTML;})(%1)")
          .arg(jsString(href)),
      QWebEngineScript::ApplicationWorld, [done](const QVariant &v) {
        if (done) done(v.toString());
      });
}

void EditingView::reportSelection(const QStringList &path, const QStringList &active) {
  path_ = path;
  active_ = active;
  Q_EMIT selectionMoved(path, active);
}

}  // namespace vh
