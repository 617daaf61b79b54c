// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises window: one task at a time, the answer checked on Enter, the
// solution shown in the main window's picture and worked out in words.

#include "app/exercises_window.h"

#include "app/language.h"

#include <QAccessible>
#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace lumetra::exercises;

namespace {
QString translated(const char *text)
{
    return QCoreApplication::translate("Exercises", text);
}
constexpr int kAnswerRows = 2;
} // namespace

ExercisesWindow::ExercisesWindow(QWidget *mainWindow) : QDialog(mainWindow, Qt::Window), mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("exercises"));
    setModal(false);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMinimumSize); // grows with a long task

    auto *setRow = new QHBoxLayout;
    setLabel_ = new QLabel;
    setBox_ = new QSpinBox;
    setBox_->setRange(kFirstTaskSet, kLastTaskSet);
    setLabel_->setBuddy(setBox_);
    openSet_ = new QPushButton;
    openSet_->setAutoDefault(false);
    setRow->addWidget(setLabel_);
    setRow->addWidget(setBox_);
    setRow->addWidget(openSet_);
    setRow->addStretch(1);
    layout->addLayout(setRow);

    progress_ = new QLabel;
    progress_->setTextFormat(Qt::RichText);
    layout->addWidget(progress_);

    question_ = new QLabel;
    question_->setWordWrap(true);
    question_->setTextFormat(Qt::PlainText);
    question_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(question_);

    auto *answers = new QGridLayout;
    for (int i = 0; i < kAnswerRows; ++i) {
        auto *symbol = new QLabel;
        auto *box = new QLineEdit;
        box->setMaxLength(32);
        auto *unit = new QLabel;
        symbol->setBuddy(box);
        answers->addWidget(symbol, i, 0, Qt::AlignRight);
        answers->addWidget(box, i, 1);
        answers->addWidget(unit, i, 2);
        answerSymbols_.push_back(symbol);
        answerBoxes_.push_back(box);
        answerUnits_.push_back(unit);
        connect(box, &QLineEdit::returnPressed, this, [this] { CheckAnswer(); });
    }
    answers->setColumnStretch(3, 1);
    layout->addLayout(answers);

    auto *choices = new QGridLayout;
    int place = 0;
    for (const Spectacles s : kSpectacleChoices) {
        (void)s;
        auto *box = new QCheckBox;
        choices->addWidget(box, place % 3, place / 3);
        choiceBoxes_.push_back(box);
        ++place;
    }
    layout->addLayout(choices);

    feedback_ = new QLabel;
    feedback_->setWordWrap(true);
    // The feedback takes the window's width and wraps in it: its lines never widen the
    // window (their height is reserved for the width, below).
    feedback_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    feedback_->setTextFormat(Qt::PlainText);
    layout->addWidget(feedback_);

    auto *buttons = new QHBoxLayout;
    check_ = new QPushButton;
    solution_ = new QPushButton;
    previous_ = new QPushButton;
    next_ = new QPushButton;
    for (QPushButton *b : {check_, solution_, previous_, next_}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);

    // The worked solution: read-only text that the keyboard reaches and scrolls.
    solutionText_ = new QPlainTextEdit;
    solutionText_->setReadOnly(true);
    solutionText_->setTabChangesFocus(true);
    solutionText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    layout->addWidget(solutionText_, 1);

    count_ = new QLabel;
    layout->addWidget(count_);

    auto *sheet = new QHBoxLayout;
    save_ = new QPushButton;
    print_ = new QPushButton;
    close_ = new QPushButton;
    for (QPushButton *b : {save_, print_}) {
        b->setAutoDefault(false);
        sheet->addWidget(b);
    }
    sheet->addStretch(1);
    close_->setAutoDefault(false);
    sheet->addWidget(close_);
    layout->addLayout(sheet);

    connect(openSet_, &QPushButton::clicked, this, [this] { OpenTaskSet(setBox_->value()); });
    connect(setBox_, &QSpinBox::editingFinished, this, [this] {
        if (setBox_->hasFocus() && setBox_->value() != number_)
            OpenTaskSet(setBox_->value());
    });
    connect(check_, &QPushButton::clicked, this, [this] { CheckAnswer(); });
    connect(solution_, &QPushButton::clicked, this, [this] { ShowSolution(); });
    connect(previous_, &QPushButton::clicked, this, [this] { GoToTask(current_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { GoToTask(current_ + 1); });
    connect(save_, &QPushButton::clicked, this, [this] {
        if (SaveTaskSet)
            SaveTaskSet();
    });
    print_->setObjectName(QStringLiteral("printWorksheet")); // its menu pops up below it
    connect(print_, &QPushButton::clicked, this, [this] {
        if (PrintWorksheet)
            PrintWorksheet();
    });
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    for (QCheckBox *box : choiceBoxes_)
        connect(box, &QCheckBox::toggled, this, [this] {
            states_[std::size_t(current_)].feedback = Feedback::None;
            showFeedback();
        });

    const std::vector<QWidget *> order{setBox_,         openSet_,        answerBoxes_[0], answerBoxes_[1],
                                       choiceBoxes_[0], choiceBoxes_[1], choiceBoxes_[2], choiceBoxes_[3],
                                       choiceBoxes_[4], choiceBoxes_[5], check_,          solution_,
                                       previous_,       next_,           solutionText_,   save_,           print_,
                                       close_};
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    Retranslate();
}

void ExercisesWindow::OpenTaskSet(int number)
{
    number_ = std::clamp(number, kFirstTaskSet, kLastTaskSet);
    tasks_ = taskSet(number_);
    states_.assign(tasks_.size(), TaskState{});
    setBox_->setValue(number_);
    current_ = 0;
    showTask();
    showCount();
}

void ExercisesWindow::GoToTask(int index)
{
    if (index < 0 || index >= int(tasks_.size()) || index == current_)
        return;
    current_ = index;
    showTask();
}

int ExercisesWindow::RightAnswers() const
{
    return int(std::count_if(states_.begin(), states_.end(), [](const TaskState &s) { return s.right; }));
}

void ExercisesWindow::CheckAnswer()
{
    if (tasks_.empty())
        return;
    const Task &t = tasks_[std::size_t(current_)];
    TaskState &state = states_[std::size_t(current_)];
    bool right = false;
    if (t.kind == TaskKind::SpectacleChoice) {
        std::vector<Spectacles> chosen;
        for (std::size_t i = 0; i < choiceBoxes_.size(); ++i)
            if (choiceBoxes_[i]->isChecked())
                chosen.push_back(kSpectacleChoices[i]);
        if (chosen.empty()) {
            state.feedback = Feedback::NoChoice;
            showFeedback();
            announce(feedback_);
            return;
        }
        right = checkChoices(t, chosen);
    } else {
        right = true;
        for (std::size_t i = 0; i < t.answers.size(); ++i) {
            const Verdict v = checkAnswer(t.answers[i], answerBoxes_[i]->text());
            if (v == Verdict::NotANumber) {
                state.feedback = Feedback::NotANumber;
                showFeedback();
                answerBoxes_[i]->setFocus();
                answerBoxes_[i]->selectAll();
                announce(feedback_);
                return;
            }
            right = right && v == Verdict::Right;
        }
    }
    state.feedback = right ? Feedback::Right : Feedback::Wrong;
    state.hint = Hint::None;
    if (!right && t.kind != TaskKind::SpectacleChoice) {
        QStringList typed;
        for (std::size_t i = 0; i < t.answers.size(); ++i)
            typed << answerBoxes_[i]->text();
        state.hint = hintFor(t, typed);
    }
    // A right answer counts once, and only before its solution was shown.
    if (right && !state.solutionShown)
        state.right = true;
    showFeedback();
    showCount();
    announce(feedback_);
}

void ExercisesWindow::ShowSolution()
{
    if (tasks_.empty())
        return;
    const Task &t = tasks_[std::size_t(current_)];
    states_[std::size_t(current_)].solutionShown = true;
    if (t.situation && ShowSituation)
        ShowSituation(*t.situation);
    showSolutionText();
    // The main window took the keyboard as a user's clicks there would; it comes
    // back here, where the solution was asked for.
    raise();
    QApplication::setActiveWindow(this);
    activateWindow();
    announce(solutionText_);
}

void ExercisesWindow::showTask(bool fresh)
{
    const Task &t = tasks_[std::size_t(current_)];
    const QChar separator = DecimalSeparatorOf(CurrentLanguage());
    progress_->setText(QStringLiteral("<b>%1</b>").arg(
        QCoreApplication::translate("Exercises", "Aufgabe %1 von %2: %3")
            .arg(current_ + 1)
            .arg(tasks_.size())
            .arg(kindName(t.kind))
            .toHtmlEscaped()));
    question_->setText(question(t, separator));
    const bool choice = t.kind == TaskKind::SpectacleChoice;
    for (std::size_t i = 0; i < answerBoxes_.size(); ++i) {
        const bool used = !choice && i < t.answers.size();
        answerSymbols_[i]->setVisible(used);
        answerBoxes_[i]->setVisible(used);
        answerUnits_[i]->setVisible(used);
        if (fresh)
            answerBoxes_[i]->clear();
        if (used) {
            answerSymbols_[i]->setText(translated(t.answers[i].symbol) + QStringLiteral(" ="));
            answerUnits_[i]->setText(unitName(t.answers[i].unit));
            answerBoxes_[i]->setAccessibleName(
                QCoreApplication::translate("Exercises", "%1 in %2").arg(translated(t.answers[i].symbol), unitName(t.answers[i].unit)));
            answerBoxes_[i]->setAccessibleDescription(question_->text());
        }
    }
    for (std::size_t i = 0; i < choiceBoxes_.size(); ++i) {
        const QSignalBlocker quiet(choiceBoxes_[i]);
        choiceBoxes_[i]->setVisible(choice);
        if (fresh)
            choiceBoxes_[i]->setChecked(false);
        choiceBoxes_[i]->setText(spectaclesName(kSpectacleChoices[i]));
        choiceBoxes_[i]->setAccessibleDescription(choice ? question_->text() : QString());
    }
    if (fresh)
        states_[std::size_t(current_)].feedback = Feedback::None;
    previous_->setEnabled(current_ > 0);
    next_->setEnabled(current_ + 1 < int(tasks_.size()));
    solutionText_->clear();
    showFeedback();
    if (states_[std::size_t(current_)].solutionShown)
        showSolutionText();
    if (fresh && isVisible())
        focusAnswer();
}

void ExercisesWindow::fitTexts()
{
    // A word-wrapped label tells its height only for a width, and the question and the
    // feedback get the width the window takes: as wide as its widest row, at least its
    // minimum, both as the rows set them now (the layout worked out afresh: the
    // window's size is the one it was last laid out for, and in the browser it takes a
    // new size only later). It grows with a long task or feedback, and stays on the
    // screen, moved left or up where it would reach past its edge.
    layout()->invalidate();
    layout()->activate();
    const QFontMetrics metrics(font());
    const QMargins margins = layout()->contentsMargins();
    const int width = std::max(minimumWidth(), sizeHint().width()) - margins.left() - margins.right();
    question_->setMinimumHeight(std::max(metrics.lineSpacing() * 5, question_->heightForWidth(width)));
    feedback_->setMinimumHeight(feedback_->text().isEmpty() ? 0 : feedback_->heightForWidth(width));
    if (!isVisible())
        return;
    adjustSize();
    const QScreen *screen = this->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    if (room.isEmpty())
        return;
    const int over = std::max(0, frameGeometry().right() - room.right());
    const int below = std::max(0, frameGeometry().bottom() - room.bottom());
    if (over > 0 || below > 0)
        move(std::max(room.left(), x() - over), std::max(room.top(), y() - below));
}

void ExercisesWindow::focusAnswer()
{
    if (tasks_.empty())
        return;
    const bool choice = tasks_[std::size_t(current_)].kind == TaskKind::SpectacleChoice;
    QWidget *first = choice ? static_cast<QWidget *>(choiceBoxes_[0]) : answerBoxes_[0];
    first->setFocus();
}

void ExercisesWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Opened, the student types the answer at once; shown again by the window
    // system (restored, uncovered), the keyboard stays where it was.
    if (!event->spontaneous())
        focusAnswer();
}

void ExercisesWindow::showFeedback()
{
    if (tasks_.empty())
        return;
    QString text;
    QColor colour(Qt::black);
    switch (states_[std::size_t(current_)].feedback) {
    case Feedback::None: break;
    case Feedback::Right:
        text = QCoreApplication::translate("Exercises", "Richtig.");
        colour = QColor(0x00, 0x64, 0x00);
        break;
    case Feedback::Wrong:
    {
        const TaskState &state = states_[std::size_t(current_)];
        const QString hint = hintText(tasks_[std::size_t(current_)], state.hint);
        text = hint.isEmpty()
                   ? QCoreApplication::translate("Exercises", "Nicht richtig. Rechnen Sie noch einmal nach, oder lassen Sie sich die Lösung zeigen.")
                   : QCoreApplication::translate("Exercises", "Nicht richtig.") + QLatin1Char(' ') + hint;
    }
        colour = QColor(0xb0, 0x00, 0x00);
        break;
    case Feedback::NotANumber:
        text = QCoreApplication::translate("Exercises", "Bitte eine Zahl eingeben, mit Komma oder Punkt (z. B. −4,25).");
        break;
    case Feedback::NoChoice: text = QCoreApplication::translate("Exercises", "Bitte wählen Sie mindestens eine Brille."); break;
    }
    feedback_->setText(text);
    QPalette palette = feedback_->palette();
    palette.setColor(QPalette::WindowText, colour);
    feedback_->setPalette(palette);
    fitTexts();
}

void ExercisesWindow::showSolutionText()
{
    const Task &t = tasks_[std::size_t(current_)];
    QStringList lines = solution(t, DecimalSeparatorOf(CurrentLanguage()));
    if (t.situation)
        lines.prepend(QCoreApplication::translate("Exercises", "Lösung (das Hauptfenster zeigt diesen Fall):"));
    else
        lines.prepend(QCoreApplication::translate("Exercises", "Lösung:"));
    solutionText_->setPlainText(lines.join(QLatin1Char('\n')));
}

void ExercisesWindow::showCount()
{
    count_->setText(QCoreApplication::translate("Exercises", "Richtig gelöst: %1 von %2").arg(RightAnswers()).arg(tasks_.size()));
}

void ExercisesWindow::announce(QWidget *shown)
{
    // A screen reader reads the new text at once, as it reads a message.
    if (!QAccessible::isActive() || !shown)
        return;
    QAccessibleEvent event(shown, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

void ExercisesWindow::Retranslate()
{
    setWindowTitle(QCoreApplication::translate("Exercises", "Übungen"));
    setLabel_->setText(QCoreApplication::translate("Exercises", "&Aufgabenblatt Nr.:"));
    setBox_->setAccessibleName(QCoreApplication::translate("Exercises", "Nummer des Aufgabenblatts"));
    openSet_->setText(QCoreApplication::translate("Exercises", "Blatt ö&ffnen"));
    check_->setText(QCoreApplication::translate("Exercises", "&Prüfen"));
    solution_->setText(QCoreApplication::translate("Exercises", "&Lösung zeigen"));
    previous_->setText(QCoreApplication::translate("Exercises", "&Zurück"));
    next_->setText(QCoreApplication::translate("Exercises", "&Weiter"));
    save_->setText(QCoreApplication::translate("Exercises", "Aufgabenblatt &speichern …"));
    print_->setText(QCoreApplication::translate("Exercises", "Arbeitsblatt &drucken …"));
    close_->setText(QCoreApplication::translate("Exercises", "S&chließen"));
    solutionText_->setAccessibleName(QCoreApplication::translate("Exercises", "Lösung"));
    if (!tasks_.empty()) {
        showTask(false);
        showCount();
    }
}

void ExercisesWindow::PlaceBesideMainWindow()
{
    // Room for a task and six lines of a solution (more scroll) in the window's font.
    const QFontMetrics metrics(font());
    setMinimumWidth(metrics.averageCharWidth() * 64);
    fitTexts();
    solutionText_->setMinimumHeight(metrics.lineSpacing() * 6 + 2 * solutionText_->frameWidth());
    adjustSize();
    const QRect main = mainWindow_->frameGeometry();
    const QScreen *screen = mainWindow_->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    // Right of the main window where there is room; else in the screen's lower
    // right corner, over the boxes rather than the picture.
    QPoint place(main.right() + 1, main.top());
    if (!room.isEmpty() && place.x() + frameGeometry().width() > room.right() + 1)
        place = QPoint(std::max(room.left(), room.right() + 1 - frameGeometry().width()),
                       std::max(room.top(), room.bottom() + 1 - frameGeometry().height()));
    move(place);
}
