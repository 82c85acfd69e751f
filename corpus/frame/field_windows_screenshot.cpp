// The pictures of the field editor and the link window the documentation
// shows.

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>

#include "common/platform/widgets/text_control.h"
#include "common/testing/screenshot.h"
#include "corpus/frame/field_editor.h"
#include "corpus/frame/link_window.h"
#include "corpus/frame/test_corpus_main_window.h"

namespace vh::corpus {
namespace {

TEST_F(CorpusMainWindowTest, PicturesOfTheFieldEditorAndTheLinkWindow) {
  CorpusMainWindow w;
  startOnSample(w);
  TextControl &t = *w.textPane();
  t.setText(QStringLiteral("See the corpus notes for details."));
  t.setSelStart(8);
  const int id = t.fieldInsert(QStringLiteral("corpus notes"));
  t.setFieldCurrent(id);
  t.setFieldType(1);
  t.setFieldData(QStringLiteral("https://www.varnholt.example/notes.html"));
  fieldEditValues().FieldEditMode = 1;
  frmViewEditField editor(t, w.settings);
  editor.show();
  QApplication::processEvents();
  vh::test::keepPicture(editor, QStringLiteral("corpus-field-editor.png"));
  w.settings.set(421, QStringLiteral("/usr/bin/firefox"));
  w.settings.set(450, 1);
  frmShowFieldContents link(QStringLiteral("corpus notes"), QStringLiteral("https://www.varnholt.example/notes.html"),
                            w.settings);
  link.show();
  QApplication::processEvents();
  vh::test::keepPicture(link, QStringLiteral("corpus-link-window.png"));
}

}  // namespace
}  // namespace vh::corpus
