#pragma once

#include <QObject>
#include <QVector>

class QAbstractButton;
class QLabel;
class QScrollArea;
class QStackedWidget;
class TForm1;

namespace kazgram {

struct Topic;

// The exercise menu on the page "zhat": two screens of topic buttons and the
// topic column sNotebook1, whose page "P<n>" holds the heading and the
// exercise links of topic n ("P0" is empty).
class ExerciseMenu : public QObject
{
    Q_OBJECT
public:
    ExerciseMenu(TForm1 *form, QObject *parent);

    // Shows the page with topic screen 1 or 2, an empty topic column and the
    // screen's button captions written from but<n>.
    void openScreen(int screen);

private:
    QScrollArea *screenBox(QWidget *page, const QString &name, int height);
    void buildTopicPage(const Topic &topic);
    void placeTopicPage(int topic);
    void topicClick(const Topic &topic);

    TForm1 *m_form;
    QScrollArea *sScrollBox1 = nullptr;
    QScrollArea *sScrollBox2 = nullptr;
    QStackedWidget *sNotebook1 = nullptr;
    QVector<QAbstractButton *> m_buttons;         // topic n at n - 1
    QVector<QLabel *> m_headings;                 // topic n at n - 1
    QVector<QVector<QLabel *>> m_links;           // topic n at n - 1
};

} // namespace kazgram
