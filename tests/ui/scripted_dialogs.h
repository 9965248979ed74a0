// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs for window tests: every message is recorded, every question and file dialog
// takes the next scripted answer, and a dialog nobody scripted fails the test.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QString>
#include <QTest>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/dialogs/dialogs.h"

namespace helixia::testing {

class ScriptedDialogs final : public Dialogs {
 public:
  struct Answer {
    enum class Kind { Question, OpenFile, SaveFile, Input, Modal } kind;
    bool yes = false;  // the answer to a question, or whether a dialog was accepted
    QString text;      // the file name or the input text
    std::function<void(QDialog&)> steps = {};  // what the user does in a modal dialog
  };

  ~ScriptedDialogs() override {
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted dialog(s) never came";
  }

  void AnswerQuestion(bool yes) { answers_.push_back({Answer::Kind::Question, yes, {}}); }
  // A file name, or nothing to cancel the dialog.
  void ChooseOpenFile(const std::optional<QString>& path) {
    answers_.push_back({Answer::Kind::OpenFile, path.has_value(), path.value_or(QString())});
  }
  void ChooseSaveFile(const std::optional<QString>& path) {
    answers_.push_back({Answer::Kind::SaveFile, path.has_value(), path.value_or(QString())});
  }
  void AnswerInput(const QString& text) { answers_.push_back({Answer::Kind::Input, true, text}); }
  // Cancelling the input box gives back its pre-filled text.
  void CancelInput() { answers_.push_back({Answer::Kind::Input, false, {}}); }
  // The user's steps in the next modal dialog, shown and active while they run; the
  // steps must close it.
  void WhileShown(std::function<void(QDialog&)> steps) {
    answers_.push_back({Answer::Kind::Modal, true, {}, std::move(steps)});
  }

  // What was shown, in order: "caption|text|icon" for messages, "caption|text|question"
  // for questions, "open|folder|filters" and "save|folder|filters" for file dialogs,
  // "modal|title" for a modal dialog.
  std::vector<std::string> shown;
  std::vector<QUrl> opened;

  void Message(QWidget*, const QString& caption, const QString& text, MessageIcon icon) override {
    const char* iconName = icon == MessageIcon::Error     ? "error"
                           : icon == MessageIcon::Warning ? "warning"
                                                          : "information";
    shown.push_back((caption + "|" + text + "|").toStdString() + iconName);
  }

  bool Question(QWidget*, const QString& caption, const QString& text) override {
    shown.push_back((caption + "|" + text + "|question").toStdString());
    return Next(Answer::Kind::Question, text).yes;
  }

  std::optional<QString> OpenFileName(QWidget*, const QString& folder,
                                      const QString& filters) override {
    shown.push_back(("open|" + folder + "|" + filters).toStdString());
    return Chosen(Next(Answer::Kind::OpenFile, folder));
  }

  std::optional<QString> SaveFileName(QWidget*, const QString& folder,
                                      const QString& filters) override {
    shown.push_back(("save|" + folder + "|" + filters).toStdString());
    return Chosen(Next(Answer::Kind::SaveFile, folder));
  }

  QString InputText(QWidget*, const QString& caption, const QString& prompt,
                    const QString& text) override {
    shown.push_back((caption + "|" + prompt + "|" + text + "|input").toStdString());
    const Answer answer = Next(Answer::Kind::Input, prompt);
    return answer.yes ? answer.text : text;
  }

  void OpenUrl(QWidget*, const QUrl& url) override { opened.push_back(url); }

  void ShowModal(QDialog& dialog) override {
    shown.push_back(("modal|" + dialog.windowTitle()).toStdString());
    const Answer answer = Next(Answer::Kind::Modal, dialog.windowTitle());
    if (!answer.steps) {
      return;  // an unscripted dialog closes at once
    }
    QWidget* const before = QApplication::activeWindow();
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    answer.steps(dialog);
    EXPECT_FALSE(dialog.isVisible()) << "the steps left the dialog open";
    dialog.hide();
    if (before != nullptr) {
      QApplication::setActiveWindow(before);
    }
  }

  // The messages and questions only, without the file dialogs.
  [[nodiscard]] std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (const std::string& entry : shown) {
      if (!entry.starts_with("open|") && !entry.starts_with("save|") &&
          !entry.starts_with("modal|")) {
        messages.push_back(entry);
      }
    }
    return messages;
  }

 private:
  static std::optional<QString> Chosen(const Answer& answer) {
    return answer.yes ? std::optional<QString>(answer.text) : std::nullopt;
  }

  Answer Next(Answer::Kind kind, const QString& what) {
    if (answers_.empty() || answers_.front().kind != kind) {
      ADD_FAILURE() << "unexpected dialog: " << what.toStdString();
      return {kind, false, {}};
    }
    Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
  }

  std::deque<Answer> answers_;
};

}  // namespace helixia::testing
