#include "toolkit/save_question.h"

#include <QMessageBox>
#include <QPushButton>

bool MayCloseUnsaved(QWidget* parent, const QString& text, const std::function<bool()>& save_work) {
  QMessageBox box(QMessageBox::Question, parent ? parent->windowTitle() : QString(), text, QMessageBox::NoButton,
                  parent);
  box.setObjectName("saveQuestion");
  QPushButton* save = box.addButton(QStringLiteral("保存する(&S)"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QStringLiteral("保存しない(&N)"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
  save->setObjectName("save");
  discard->setObjectName("discard");
  cancel->setObjectName("cancel");
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == save) return save_work();
  return box.clickedButton() == discard;
}
