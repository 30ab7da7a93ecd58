<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AccessibleBoard</name>
    <message>
        <location filename="../window/shared/accessibility.cpp" line="+240"/>
        <source>Board and log</source>
        <translation>Поле и журнал</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The first game starts when the window shows</source>
        <translation>Первая игра начнётся, когда появится окно</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Guess %1: %2.</source>
        <comment>the guess&apos;s number and its code</comment>
        <translation>Догадка %1: %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n code(s) in play</source>
        <translation>
            <numerusform>В игре %n код</numerusform>
            <numerusform>В игре %n кода</numerusform>
            <numerusform>В игре %n кодов</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2</source>
        <comment>no code in play, then why</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>. Victory!</source>
        <translation>. Победа!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> Victory!</source>
        <translation> Победа!</translation>
    </message>
</context>
<context>
    <name>AnalysisWindow</name>
    <message>
        <location filename="../window/dialogs/analysis_window.cpp" line="+60"/>
        <source>Analysis: %1</source>
        <translation>Разбор: %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>For</source>
        <translation>Для</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Guess</source>
        <translation>Догадка</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>In play</source>
        <translation>В игре</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Codes left on average</source>
        <translation>Останется в среднем</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At most</source>
        <translation>Не больше</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bits</source>
        <translation>Бит</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alike</source>
        <translation>Таких же</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guesses that split the codes in play the same way</source>
        <translation>Догадки, которые делят коды в игре так же</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The guess on screen and better guesses</source>
        <translation>Догадка на экране и догадки лучше</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+3"/>
        <source>Copy analysis</source>
        <translation>Копировать разбор</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+15"/>
        <source>Codes left</source>
        <translation>Кодов останется</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Answer</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 was picked by the strategy “%2”.</source>
        <translation>%1 — выбор стратегии «%2».</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Won: the secret is %1.</source>
        <translation>Победа: загадан код %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n code(s) in play: %1</source>
        <translation>
            <numerusform>%n код в игре: %1</numerusform>
            <numerusform>%n кода в игре: %1</numerusform>
            <numerusform>%n кодов в игре: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n code(s) in play.</source>
        <translation>
            <numerusform>%n код в игре.</numerusform>
            <numerusform>%n кода в игре.</numerusform>
            <numerusform>%n кодов в игре.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>How %1 splits the codes in play</source>
        <translation>Как %1 делит коды в игре</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>No code fits the answers: %1 has none to split.</source>
        <translation>Ни один код не подходит к ответам, и %1 нечего делить.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 leaves %2 codes on average, %3 at most, and its answer tells %4 bits.</source>
        <translation>После %1 останется в среднем %2 кода, не больше %3, и её ответ сообщит %4 бита.</translation>
    </message>
    <message>
        <location line="-135"/>
        <location line="+146"/>
        <source>The guess on screen</source>
        <translation>Догадка на экране</translation>
    </message>
    <message>
        <location line="-146"/>
        <location line="+148"/>
        <source>Fewest on average</source>
        <translation>Меньше всего в среднем</translation>
    </message>
    <message>
        <location line="-148"/>
        <location line="+150"/>
        <source>Fewest at worst</source>
        <translation>Меньше всего в худшем случае</translation>
    </message>
    <message>
        <location line="-149"/>
        <location line="+157"/>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <location line="-157"/>
        <location line="+157"/>
        <source>no</source>
        <translation>нет</translation>
    </message>
</context>
<context>
    <name>AnswerChoiceTexts</name>
    <message>
        <location filename="../diagnosis/answer_change.h" line="+63"/>
        <source>%1: %2</source>
        <extracomment>an answer&apos;s caption, then how many codes would fit</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no code fits</source>
        <translation>не подходит ни один код</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, ends the contradiction</source>
        <translation>%1, снимает противоречие</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, the secret&apos;s score</source>
        <translation>%1, так отвечает загаданный код</translation>
    </message>
</context>
<context>
    <name>CellTexts</name>
    <message>
        <location filename="../display/board_description.h" line="+19"/>
        <source>%1: %2</source>
        <extracomment>a board cell: the code, then its state</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a code of this game</source>
        <translation>не код этой игры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in play</source>
        <translation>в игре</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>struck out by answer %1, %2</source>
        <extracomment>the answer&apos;s number and its response, such as 1:2</extracomment>
        <translation>вычеркнут ответом %1, %2</translation>
    </message>
</context>
<context>
    <name>CoachTexts</name>
    <message>
        <location filename="../codebreaking/coach.h" line="+59"/>
        <source>%1 cannot be the code: against guess %2 (%3) it would score %4, not %5.</source>
        <extracomment>the typed code, the guess&apos;s number, the guess, two scores</extracomment>
        <translation>%1 не может быть кодом: против догадки %2 (%3) он дал бы %4, а не %5.</translation>
    </message>
</context>
<context>
    <name>CodeBreakingSessionTexts</name>
    <message>
        <location filename="../codebreaking/code_breaking_session.h" line="+27"/>
        <source>This game is not in your statistics: %1</source>
        <translation>Эта партия не попала в вашу статистику: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The game before counts as given up: its code was %1.</source>
        <translation>Прошлая партия засчитана как сдача: её код был %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Practice: today&apos;s code counts once a day, on its first game.</source>
        <translation>Тренировка: код дня засчитывается раз в день, по первой партии.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The coach named the code: the game counts as helped, as with a hint.</source>
        <translation>Тренер назвал код: партия засчитана как сыгранная с помощью, как с подсказкой.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The game kept from the last time could not be brought back: %1</source>
        <translation>Партию, сохранённую в прошлый раз, не удалось вернуть: %1</translation>
    </message>
</context>
<context>
    <name>CodeBreakingTexts</name>
    <message>
        <location filename="../codebreaking/code_breaking_game.h" line="+25"/>
        <source>%1: a guess is four digits</source>
        <translation>%1: догадка — это четыре цифры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type four digits to guess</source>
        <translation>Введите четыре цифры догадки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2&apos;s codes have four different digits</source>
        <extracomment>a guess, then the program</extracomment>
        <translation>%1: в кодах %2 четыре разные цифры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: the game is over, start a new code to guess again</source>
        <translation>%1: игра окончена; чтобы угадывать снова, начните новый код</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 was guess %2</source>
        <extracomment>a guess, then the number of the guess it repeats</extracomment>
        <translation>%1 уже была догадкой %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>four different digits</source>
        <extracomment>what a guess is, in the empty field</extracomment>
        <translation>четыре разные цифры</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>four digits</source>
        <extracomment>what a guess is, in the empty field</extracomment>
        <translation>четыре цифры</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Found in %1</source>
        <extracomment>the guesses taken</extracomment>
        <translation>Код найден: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Found in %1, %2 taken</source>
        <extracomment>the guesses, then the hints taken</extracomment>
        <translation>Код найден: %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Given up after %1: the code was %2</source>
        <extracomment>the guesses taken, then the code</extracomment>
        <translation>Игра сдана (%1): код был %2</translation>
    </message>
</context>
<context>
    <name>CodeBreakingWindow</name>
    <message numerus="yes">
        <location filename="../window/guess_my_code/code_breaking_texts.cpp" line="+19"/>
        <source>%n guess(es)</source>
        <translation>
            <numerusform>%n догадка</numerusform>
            <numerusform>%n догадки</numerusform>
            <numerusform>%n догадок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n hint(s)</source>
        <translation>
            <numerusform>%n подсказка</numerusform>
            <numerusform>%n подсказки</numerusform>
            <numerusform>%n подсказок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+28"/>
        <source>%Ln code(s) fit</source>
        <comment>on the board</comment>
        <translation>
            <numerusform>подходит %Ln код</numerusform>
            <numerusform>подходят %Ln кода</numerusform>
            <numerusform>подходят %Ln кодов</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../window/guess_my_code/code_breaking_window.cpp" line="+84"/>
        <location line="+415"/>
        <source>Guess my code: %1</source>
        <translation>Угадайте мой код: %1</translation>
    </message>
    <message>
        <location filename="../window/duel/duel_window.cpp" line="+356"/>
        <location line="+28"/>
        <location filename="../window/guess_my_code/code_breaking_window.cpp" line="-302"/>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+28"/>
        <location filename="../window/guess_my_code/code_breaking_window.cpp" line="+0"/>
        <location filename="../window/guess_my_code/game_review_panel.cpp" line="+43"/>
        <location line="+161"/>
        <source>Guess</source>
        <translation>Догадка</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../window/guess_my_code/code_breaking_window.cpp" line="+0"/>
        <location filename="../window/guess_my_code/game_review_panel.cpp" line="-161"/>
        <source>Score</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../window/guess_my_code/code_breaking_window.cpp" line="+0"/>
        <source>Codes that fit</source>
        <translation>Подходят</translation>
    </message>
    <message>
        <location line="-4"/>
        <location filename="../window/guess_my_code/code_breaking_window.cpp" line="+4"/>
        <source>Your guesses</source>
        <translation>Ваши догадки</translation>
    </message>
    <message>
        <location filename="../window/guess_my_code/code_breaking_window.cpp" line="+32"/>
        <source>Coach</source>
        <translation>Тренер</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Count the codes that fit</source>
        <translation>Считать подходящие коды</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Point out a guess that cannot be the code</source>
        <translation>Указывать догадку, которая не может быть кодом</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hints</source>
        <translation>Подсказки</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Digit notes</source>
        <translation>Заметки о цифрах</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show what the answers prove</source>
        <translation>Показывать, что доказывают ответы</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Review as I play</source>
        <translation>Разбор по ходу игры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the codes that fit on the board</source>
        <translation>Показывать подходящие коды на поле</translation>
    </message>
    <message>
        <location filename="../window/duel/duel_window.cpp" line="+21"/>
        <location filename="../window/guess_my_code/code_breaking_window.cpp" line="+19"/>
        <source>Your &amp;guess:</source>
        <translation>Ваша &amp;догадка:</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../window/guess_my_code/code_breaking_window.cpp" line="+10"/>
        <source>Guess</source>
        <comment>a button: score the guess typed</comment>
        <translation>Угадать</translation>
    </message>
    <message>
        <location filename="../window/guess_my_code/digit_notes_row.cpp" line="+27"/>
        <source>Digits:</source>
        <translation>Цифры:</translation>
    </message>
    <message>
        <location filename="../window/duel/duel_window.cpp" line="-131"/>
        <location filename="../window/guess_my_code/code_breaking_window.cpp" line="+54"/>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <location filename="../window/guess_my_code/code_breaking_window.cpp" line="+74"/>
        <source>it is not a game of this program still going on</source>
        <translation>это не идущая партия этой программы</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show the code and give this game up? It counts as given up.</source>
        <translation>Показать код и сдать эту партию? Она будет засчитана как сдача.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Leave this game for today&apos;s code? It counts as given up, and its code is shown.</source>
        <translation>Оставить эту партию ради кода дня? Она будет засчитана как сдача, а её код будет показан.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leave this game for a new code? It counts as given up, and its code is shown.</source>
        <translation>Оставить эту партию ради нового кода? Она будет засчитана как сдача, а её код будет показан.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Give up</source>
        <translation>Сдаться</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep playing</source>
        <translation>Играть дальше</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Guess my code: %1, today&apos;s code of %2</source>
        <comment>the program, then the date</comment>
        <translation>Угадайте мой код: %1, код дня %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Today&apos;s code of %1, played again: practice, not counted.</source>
        <translation>Код дня %1, сыгранный снова: тренировка, не засчитывается.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Today&apos;s code of %1.</source>
        <translation>Код дня %1.</translation>
    </message>
    <message>
        <location filename="../window/guess_my_code/game_review_panel.cpp" line="-4"/>
        <source>Review</source>
        <translation>Разбор</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Before</source>
        <translation>До</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>After</source>
        <translation>После</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bits</source>
        <translation>Бит</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cost</source>
        <translation>Цена</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Figures</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The guesses that perfect play needs on average after this guess, less those after the best guess</source>
        <translation>Сколько догадок в среднем нужно идеальной игре после этой догадки сверх того, что нужно после лучшей</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Codes that fit after each guess</source>
        <translation>Подходящие коды после каждой догадки</translation>
    </message>
    <message>
        <location filename="../window/duel/duel_window.cpp" line="+142"/>
        <location filename="../window/guess_my_code/code_breaking_window.cpp" line="-194"/>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <location filename="../window/guess_my_code/code_breaking_window.cpp" line="+2"/>
        <source>The guess that the strategy “%1” makes here (H)</source>
        <translation>Догадка, которую здесь делает стратегия «%1» (H)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+92"/>
        <source>Show the code</source>
        <translation>Показать код</translation>
    </message>
    <message>
        <location line="-91"/>
        <location line="+100"/>
        <source>New code</source>
        <translation>Новый код</translation>
    </message>
    <message>
        <location line="-98"/>
        <location line="+98"/>
        <source>Today&apos;s code</source>
        <translation>Код дня</translation>
    </message>
    <message>
        <location line="-97"/>
        <source>The same code for every player today</source>
        <translation>Сегодня у всех игроков один и тот же код</translation>
    </message>
    <message>
        <location filename="../window/duel/duel_window.cpp" line="-151"/>
        <location filename="../window/guess_my_code/code_breaking_window.cpp" line="+1"/>
        <source>Copy result</source>
        <translation>Копировать результат</translation>
    </message>
    <message>
        <location filename="../window/guess_my_code/code_breaking_window.cpp" line="+1"/>
        <source>The guesses&apos; scores as symbols, without the code</source>
        <translation>Ответы на догадки значками, без кода</translation>
    </message>
    <message>
        <location filename="../window/duel/duel_window.cpp" line="+12"/>
        <location filename="../window/guess_my_code/code_breaking_window.cpp" line="+7"/>
        <source>Statistics…</source>
        <translation>Статистика…</translation>
    </message>
    <message numerus="yes">
        <location line="+625"/>
        <location filename="../window/guess_my_code/code_breaking_window.cpp" line="+215"/>
        <source>%Ln code(s) fit the scores.</source>
        <translation>
            <numerusform>Ответам подходит %Ln код.</numerusform>
            <numerusform>Ответам подходят %Ln кода.</numerusform>
            <numerusform>Ответам подходят %Ln кодов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <location filename="../window/guess_my_code/code_breaking_window.cpp" line="+1"/>
        <source>%Ln code(s) fit the scores: %1</source>
        <translation>
            <numerusform>Ответам подходит %Ln код: %1</numerusform>
            <numerusform>Ответам подходят %Ln кода: %1</numerusform>
            <numerusform>Ответам подходят %Ln кодов: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../window/guess_my_code/code_breaking_texts.cpp" line="+9"/>
        <source>%n hint(s) taken in this game.</source>
        <translation>
            <numerusform>В этой игре взята %n подсказка.</numerusform>
            <numerusform>В этой игре взяты %n подсказки.</numerusform>
            <numerusform>В этой игре взято %n подсказок.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hint: %1, which needs at least %2 guesses on average from here, this one included.</source>
        <translation>Подсказка: %1; отсюда с ней нужно в среднем не меньше %2 догадки, включая эту.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hint: %1, which needs %2 guesses on average from here, this one included.</source>
        <translation>Подсказка: %1; отсюда с ней нужно в среднем %2 догадки, включая эту.</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Hint: %1, which needs %2 guesses on average from here, this one included: the fewest, proved.</source>
        <translation>Подсказка: %1; отсюда с ней нужно в среднем %2 догадки, включая эту: меньше нельзя, это доказано.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Hint: %1.</source>
        <translation>Подсказка: %1.</translation>
    </message>
    <message>
        <location filename="../window/guess_my_code/code_breaking_window.cpp" line="+20"/>
        <source>✓ and ✗ are your notes. Green: the scores prove the digit is in the code; pale: they prove it is not; ! marks a note that they contradict.</source>
        <translation>✓ и ✗ — ваши пометки. Зелёным: ответы доказывают, что цифра есть в коде; бледным: что её нет; ! отмечает пометку, которой они противоречат.</translation>
    </message>
    <message>
        <location filename="../window/guess_my_code/digit_notes_row.cpp" line="+38"/>
        <source>your note: in the code</source>
        <translation>ваша заметка: есть в коде</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>your note: not in the code</source>
        <translation>ваша заметка: нет в коде</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no note</source>
        <translation>без заметки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>; the scores prove it is in the code</source>
        <translation>; ответы доказывают, что она есть в коде</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>; the scores prove it is not in the code</source>
        <translation>; ответы доказывают, что её нет в коде</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, against your note</source>
        <translation>, вопреки вашей пометке</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2%3</source>
        <comment>a digit, the player&apos;s note, what the scores prove</comment>
        <translation>%1: %2%3</translation>
    </message>
    <message>
        <location filename="../window/guess_my_code/game_review_panel.cpp" line="+51"/>
        <source>Working out the review…</source>
        <translation>Разбор считается…</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+29"/>
        <location line="+1"/>
        <source>proved</source>
        <translation>доказано</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+29"/>
        <location line="+2"/>
        <source>estimated</source>
        <translation>оценка</translation>
    </message>
    <message>
        <location filename="../window/guess_my_code/guess_board_view.cpp" line="+72"/>
        <source>Your board</source>
        <translation>Ваше поле</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The codes that fit each clue, in the colour of its turn</source>
        <translation>Коды, подходящие к каждой подсказке, в цвете её хода</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The codes that fit show here once the game is over</source>
        <translation>Подходящие коды появятся здесь, когда игра закончится</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>The board one guess back</source>
        <translation>Поле на одну догадку назад</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One guess back</source>
        <translation>На догадку назад</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board one guess on</source>
        <translation>Поле на одну догадку вперёд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One guess on</source>
        <translation>На догадку вперёд</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Every code of the game</source>
        <translation>Все коды игры</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Before the first guess: %1</source>
        <translation>До первой догадки: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After guess %1 of %2: %3</source>
        <comment>the guess shown, the guesses, the codes that fit</comment>
        <translation>После догадки %1 из %2: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/command_line.cpp" line="+102"/>
        <source>%1 %2: bulls and cows in which the computer breaks your four-digit code.</source>
        <translation>%1 %2: «быки и коровы», где компьютер разгадывает ваш четырёхзначный код.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A saved game to open.</source>
        <translation>Сохранённая партия, которую нужно открыть.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Лишний аргумент «%1».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either a game file or --resume, not both.</source>
        <translation>Либо файл партии, либо --resume, но не оба сразу.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--guess starts a game of its own: give no game to open with it.</source>
        <translation>--guess начинает свою игру: не указывайте с ним партию.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--puzzle opens the puzzles alone: give no game to open with it, nor --guess.</source>
        <translation>--puzzle открывает только задачи: не указывайте с ним ни партию, ни --guess.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--duel starts a game of its own: give no game to open with it.</source>
        <translation>--duel начинает свою игру: не указывайте с ним партию.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--duel opens the duel alone: give neither --guess nor --puzzle with it.</source>
        <translation>--duel открывает только дуэль: не указывайте с ним ни --guess, ни --puzzle.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown strategy &apos;%1&apos;: choose %2.</source>
        <translation>Неизвестная стратегия «%1»: выберите %2.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <translation>%1: %2 Подробнее: «%1 --help».</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Shows this help and exits.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the version and exits.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brings back the last unfinished game.</source>
        <translation>Возвращает последнюю незаконченную партию.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starts with “Guess my code” alone: the program keeps a code and you guess it.</source>
        <translation>Открывает только окно «Угадайте мой код»: программа загадывает код, а вы его угадываете.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Starts with the puzzles alone, on today&apos;s puzzle: name the code, find the wrong answer, or win in two or three guesses.</source>
        <translation>Открывает только задачи, с задачей дня: назвать код, найти неверный ответ или выиграть за две или три догадки.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Starts with a duel alone: you and the program break each other&apos;s codes, turn by turn.</source>
        <translation>Открывает только дуэль: вы и программа по очереди разгадываете коды друг друга.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Guesses with &lt;strategy&gt;, for this run: random (the program&apos;s own, a random code in play), mean (fewest guesses on average) or minimax (fewest guesses at worst). Without it, the choice made in the menu.</source>
        <translation>Угадывать по стратегии &lt;strategy&gt; в этом запуске: random (как в программе изначально, случайный код из оставшихся), mean (меньше всего догадок в среднем) или minimax (меньше всего догадок в худшем случае). Без этого — как выбрано в меню.</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <location filename="../app/program.cpp" line="+49"/>
        <source>that is not the name of a display</source>
        <translation>это не имя дисплея</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the display has no such screen</source>
        <translation>у дисплея нет такого экрана</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no X server there accepts the connection</source>
        <translation>ни один X-сервер там не принимает подключение</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 needs a graphical display: start it in a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Программе %1 нужен графический дисплей: запустите её в сеансе рабочего стола (не задана ни переменная DISPLAY, ни WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 cannot open the display %2: %3.</source>
        <translation>Программа %1 не может открыть дисплей %2: %3.</translation>
    </message>
</context>
<context>
    <name>DuelShareTexts</name>
    <message>
        <location filename="../duel/duel_share.h" line="+19"/>
        <source>%1 duel</source>
        <extracomment>the program&apos;s title</extracomment>
        <translation>Дуэль в %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You win: %1 against %2</source>
        <extracomment>the player&apos;s guesses, then the program&apos;s</extracomment>
        <translation>Вы победили: %1 против %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You lose: %1 against %2</source>
        <extracomment>the player&apos;s guesses, then the program&apos;s</extracomment>
        <translation>Вы проиграли: %1 против %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A draw: %1 each</source>
        <extracomment>the guesses of each side</extracomment>
        <translation>Ничья: по %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No win: the answer to guess %1 was wrong</source>
        <extracomment>the number of the program&apos;s guess whose answer the secret disagrees with</extracomment>
        <translation>Победы нет: ответ на догадку %1 был неверен</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You | %1</source>
        <extracomment>the program&apos;s title</extracomment>
        <translation>Вы | %1</translation>
    </message>
</context>
<context>
    <name>DuelWindow</name>
    <message>
        <location filename="../window/duel/duel_window.cpp" line="-677"/>
        <source>&amp;Strength:</source>
        <translation>&amp;Сила:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Beginner</source>
        <translation>Новичок</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The program&apos;s own play: a random code among those that fit</source>
        <translation>Игра самой программы: случайный код из подходящих</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strong</source>
        <translation>Сильный</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fewest guesses on average: perfect play</source>
        <translation>Меньше всего догадок в среднем: безупречная игра</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relentless</source>
        <translation>Беспощадный</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fewest guesses at worst</source>
        <translation>Меньше всего догадок в худшем случае</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Matched</source>
        <translation>Равный</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>An even chance for you, from your statistics of Guess my code</source>
        <translation>Равные шансы для вас, по вашей статистике «Угадайте мой код»</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How the program plays, from the next duel on</source>
        <translation>Как играет программа, начиная со следующей дуэли</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your s&amp;ecret:</source>
        <translation>Ваш &amp;код:</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+50"/>
        <source>Your secret</source>
        <translation>Ваш загаданный код</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>Start the duel</source>
        <translation>Начать дуэль</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keep my secret in mind</source>
        <translation>Код у меня в голове</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You answer the program&apos;s guesses yourself, and type your secret at the end</source>
        <translation>Вы сами отвечаете на догадки программы, а в конце вводите свой код</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The result and each round&apos;s scores as symbols, without the codes</source>
        <translation>Итог и ответы каждого раунда значками, без кодов</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Your secret &amp;was:</source>
        <translation>Мой код &amp;был:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check my answers</source>
        <translation>Проверить ответы</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The program breaks your code</source>
        <translation>Программа разгадывает ваш код</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The program&apos;s guesses</source>
        <translation>Догадки программы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answer</source>
        <comment>the answer to the program&apos;s guess</comment>
        <translation>Ответ</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>You break the program&apos;s code</source>
        <translation>Вы разгадываете код программы</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Review of your guesses</source>
        <translation>Разбор ваших догадок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review of the program&apos;s guesses</source>
        <translation>Разбор догадок программы</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>it is not a duel of this program that can go on</source>
        <translation>это не дуэль этой программы, которую можно продолжить</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The duel kept from the last time could not be brought back: %1</source>
        <translation>Дуэль, сохранённую в прошлый раз, не удалось вернуть: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The duel cannot be kept: %1</source>
        <translation>Дуэль не удаётся сохранить: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This duel is not in your statistics: %1</source>
        <translation>Этой дуэли нет в вашей статистике: %1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Your secret is a code of %1: %2.</source>
        <translation>Загаданный код — это код %1: %2.</translation>
    </message>
    <message>
        <location line="+203"/>
        <source>round %1</source>
        <translation>раунд %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>type your secret</source>
        <translation>введите свой код</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>you win</source>
        <translation>вы победили</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>you lose</source>
        <translation>вы проиграли</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a draw</source>
        <translation>ничья</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a wrong answer</source>
        <translation>неверный ответ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Duel: %1</source>
        <translation>Дуэль: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duel, %2: %1</source>
        <comment>how the duel stands, then the program, last as in every title</comment>
        <translation>Дуэль, %2: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Type your secret, or keep it in mind, and start the duel. You guess first.</source>
        <translation>Введите загаданный код или держите его в голове и начните дуэль. Первый ход ваш.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>You: %n guess(es).</source>
        <translation>
            <numerusform>У вас %n догадка.</numerusform>
            <numerusform>У вас %n догадки.</numerusform>
            <numerusform>У вас %n догадок.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The program: %n guess(es).</source>
        <translation>
            <numerusform>У программы %n догадка.</numerusform>
            <numerusform>У программы %n догадки.</numerusform>
            <numerusform>У программы %n догадок.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You guessed first.</source>
        <translation>Первый ход был ваш.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The program guessed first.</source>
        <translation>Первый ход был у программы.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your turn: guess the program&apos;s code.</source>
        <translation>Ваш ход: угадайте код программы.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No code fits your answers: change one, and the program guesses again.</source>
        <translation>Вашим ответам не подходит ни один код: измените ответ, и программа угадает снова.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The program&apos;s turn: answer its guess %1.</source>
        <translation>Ход программы: ответьте на её догадку %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The program&apos;s turn: it is thinking…</source>
        <translation>Ход программы: она думает…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The program guesses %1. Answer with the buttons, or type the bulls and then the cows.</source>
        <translation>Программа называет %1. Ответьте кнопкой или наберите быков, а затем коров.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Both codes are settled: type your secret to check your answers and see the result.</source>
        <translation>Оба кода разгаданы: введите свой код, чтобы проверить ответы и узнать итог.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>You win: %n guess(es) against %1</source>
        <translation>
            <numerusform>Вы победили: %n догадка против %1</numerusform>
            <numerusform>Вы победили: %n догадки против %1</numerusform>
            <numerusform>Вы победили: %n догадок против %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>You lose: the program broke your code in %n guess(es).</source>
        <translation>
            <numerusform>Вы проиграли: программа разгадала ваш код за %n догадку.</numerusform>
            <numerusform>Вы проиграли: программа разгадала ваш код за %n догадки.</numerusform>
            <numerusform>Вы проиграли: программа разгадала ваш код за %n догадок.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>A draw: both codes broken in %n guess(es).</source>
        <translation>
            <numerusform>Ничья: оба кода разгаданы за %n догадку.</numerusform>
            <numerusform>Ничья: оба кода разгаданы за %n догадки.</numerusform>
            <numerusform>Ничья: оба кода разгаданы за %n догадок.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No win: your answer %1 was wrong. To the program&apos;s guess %2 you answered %3; your secret %4 gives %5.</source>
        <translation>Победы нет: ваш ответ %1 был неверен. На догадку программы %2 вы ответили %3, а ваш код %4 даёт %5.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The program&apos;s code was %1.</source>
        <translation>Код программы был %1.</translation>
    </message>
    <message>
        <location filename="../window/duel/program_board_view.cpp" line="+25"/>
        <source>The program&apos;s board</source>
        <translation>Поле программы</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <location filename="../window/files/game_file_commands.cpp" line="+28"/>
        <source>Saved games (*.quaddig)</source>
        <translation>Сохранённые партии (*.quaddig)</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Save game</source>
        <translation>Сохранить партию</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Open game</source>
        <translation>Открыть партию</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <location filename="../window/shared/game_texts.cpp" line="+25"/>
        <source>No change of one or two answers lets a code fit: take answers back with Ctrl+Z, or start a New game.</source>
        <translation>Никакая замена одного или двух ответов не даёт подходящего кода: отмените ответы клавишами Ctrl+Z или начните новую игру кнопкой «New game».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Right-click the log to change it.</source>
        <translation>%1 Чтобы изменить его, щёлкните по журналу правой кнопкой.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Right-click the log to change them.</source>
        <translation>%1 Чтобы изменить их, щёлкните по журналу правой кнопкой.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n code(s)</source>
        <comment>how many codes fit</comment>
        <translation>
            <numerusform>%n код</numerusform>
            <numerusform>%n кода</numerusform>
            <numerusform>%n кодов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n more change(s)</source>
        <translation>
            <numerusform>ещё %n вариант</numerusform>
            <numerusform>ещё %n варианта</numerusform>
            <numerusform>ещё %n вариантов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n more pair(s) would also do</source>
        <translation>
            <numerusform>подойдёт и ещё %n пара</numerusform>
            <numerusform>подойдут и ещё %n пары</numerusform>
            <numerusform>подойдут и ещё %n пар</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 could be %2</source>
        <comment>an answer, then the responses that would let codes fit</comment>
        <translation>%1 можно заменить на %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Press F6 to change it here, or Shift+F10 for the menu.</source>
        <translation>%1 Чтобы изменить его здесь, нажмите F6, а для меню — Shift+F10.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Press F6 to change them here, or Shift+F10 for the menu.</source>
        <translation>%1 Чтобы изменить их здесь, нажмите F6, а для меню — Shift+F10.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n code(s) fit(s)</source>
        <translation>
            <numerusform>подходит %n код</numerusform>
            <numerusform>подходят %n кода</numerusform>
            <numerusform>подходят %n кодов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuessBoardTexts</name>
    <message>
        <location filename="../codebreaking/guess_board.h" line="+26"/>
        <source>%1 is not a code of this game</source>
        <extracomment>a code on the board</extracomment>
        <translation>%1 — не код этой игры</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 fits the scores of %2</source>
        <extracomment>a code on the board, the guesses</extracomment>
        <translation>%1 подходит к ответам: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 was ruled out by guess %2 (%3, %4)</source>
        <extracomment>a code on the board, the guess&apos;s number, the guess, its score</extracomment>
        <translation>%1 исключён догадкой %2 (%3, %4)</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../window/dialogs/help.cpp" line="+126"/>
        <source>How to play</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bulls and cows in which the computer breaks your four-digit code.</source>
        <translation>«Быки и коровы», где компьютер разгадывает ваш четырёхзначный код.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright the Quaddig developers. Released under the MIT licence.</source>
        <translation>© Разработчики Quaddig. Распространяется по лицензии MIT.</translation>
    </message>
</context>
<context>
    <name>LikelyFixesTexts</name>
    <message>
        <location filename="../diagnosis/answer_diagnosis.h" line="+85"/>
        <source>answer %1 (%2, %3)</source>
        <extracomment>the answer&apos;s number, its guess and its response</extracomment>
        <translation>ответ %1 (%2, %3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>answer %1 (%2)</source>
        <extracomment>the answer&apos;s number and its response</extracomment>
        <translation>ответ %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>answer %1</source>
        <extracomment>an answer described earlier in the sentence</extracomment>
        <translation>ответ %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 fits with %2</source>
        <extracomment>an answer, then the responses that would let codes fit</extracomment>
        <translation>%1 подойдёт, если заменить его на %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 with %2</source>
        <extracomment>an answer, then the responses that would let codes fit</extracomment>
        <translation>%1 — на %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (%2)</source>
        <extracomment>a response, then how many codes it lets fit</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, </source>
        <extracomment>between the items of a list</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> or </source>
        <extracomment>before the last response of a list</extracomment>
        <translation> или </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, or </source>
        <extracomment>before the last answer of a list</extracomment>
        <translation> или </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, and %2</source>
        <extracomment>the changes named, then the count of the others</extracomment>
        <translation>%1, и %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 to %2</source>
        <extracomment>an answer, then the response it would change to</extracomment>
        <translation>%1 на %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>two answers must change: %1 and %2 (%3)</source>
        <translation>нужно изменить два ответа: %1 и %2 (%3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>two answers must change, most likely %1 and %2 (%3)</source>
        <translation>нужно изменить два ответа, вероятнее всего %1 и %2 (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1; %2</source>
        <extracomment>the likeliest pair, then the count of the others</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1.</source>
        <extracomment>a sentence</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no code fits the answers. %1</source>
        <translation>ни один код не подходит к ответам. %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../window/duel/duel_window.cpp" line="-623"/>
        <location filename="../window/game/main_window.cpp" line="+94"/>
        <source>No code fits: %1</source>
        <translation>Ни один код не подходит: %1</translation>
    </message>
    <message>
        <location filename="../window/game/main_window.cpp" line="+4"/>
        <source>A game was kept: %1</source>
        <translation>Партия сохранена: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The game cannot be kept: %1</source>
        <translation>Партию нельзя сохранить: %1</translation>
    </message>
    <message>
        <location filename="../window/duel/duel_window.cpp" line="+128"/>
        <location filename="../window/game/main_window.cpp" line="+27"/>
        <source>%1. Keys: %2 then %3</source>
        <comment>what the answer means, then its bulls and cows as keys</comment>
        <translation>%1. Клавиши: %2, затем %3</translation>
    </message>
    <message>
        <location filename="../window/game/main_window.cpp" line="+47"/>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy game</source>
        <translation>Копировать партию</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How to play…</source>
        <translation>Как играть…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About %1…</source>
        <translation>О программе %1…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to the notice</source>
        <translation>К сообщению</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+293"/>
        <source>Paste game</source>
        <translation>Вставить партию</translation>
    </message>
    <message>
        <location line="-291"/>
        <source>Save game…</source>
        <translation>Сохранить партию…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open game…</source>
        <translation>Открыть партию…</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+338"/>
        <source>Resume last game</source>
        <translation>Продолжить последнюю партию</translation>
    </message>
    <message>
        <location line="-337"/>
        <source>Analysis…</source>
        <translation>Разбор…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guess my code…</source>
        <translation>Угадайте мой код…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzles…</source>
        <translation>Задачи…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duel…</source>
        <translation>Дуэль…</translation>
    </message>
    <message>
        <location filename="../window/duel/duel_window.cpp" line="+310"/>
        <location filename="../window/game/main_window.cpp" line="+77"/>
        <source>%1 Type the cows.</source>
        <translation>%1 Наберите число коров.</translation>
    </message>
    <message>
        <location filename="../window/game/main_window.cpp" line="+76"/>
        <source>Statistics…</source>
        <translation>Статистика…</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Change answer %1</source>
        <translation>Изменить ответ %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Kept games</source>
        <translation>Сохранённые партии</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 of %2: %n answer(s)</source>
        <translation>
            <numerusform>%1 от %2: %n ответ</numerusform>
            <numerusform>%1 от %2: %n ответа</numerusform>
            <numerusform>%1 от %2: %n ответов</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set the last game aside</source>
        <translation>Отложить последнюю партию</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bring back the game set aside</source>
        <translation>Вернуть отложенную партию</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Change an answer</source>
        <translation>Изменить ответ</translation>
    </message>
    <message>
        <location filename="../window/duel/duel_window.cpp" line="+335"/>
        <location filename="../window/game/main_window.cpp" line="+13"/>
        <source>Answer %1: %2, %3</source>
        <translation>Ответ %1: %2, %3</translation>
    </message>
    <message>
        <location filename="../window/game/main_window.cpp" line="+67"/>
        <source>Save game</source>
        <translation>Сохранить партию</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot save the game to %1: %2.</source>
        <translation>Не удалось сохранить партию в %1: %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+29"/>
        <source>Open game</source>
        <translation>Открыть партию</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>No unfinished game was kept.</source>
        <translation>Незаконченная игра не сохранялась.</translation>
    </message>
    <message numerus="yes">
        <location line="+44"/>
        <source>Your last game was kept: %n answer(s).</source>
        <translation>
            <numerusform>Ваша последняя игра сохранена: %n ответ.</numerusform>
            <numerusform>Ваша последняя игра сохранена: %n ответа.</numerusform>
            <numerusform>Ваша последняя игра сохранена: %n ответов.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set aside</source>
        <translation>Отложить</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>The game of %n answer(s) was set aside.</source>
        <translation>
            <numerusform>Партия с %n ответом отложена.</numerusform>
            <numerusform>Партия с %n ответами отложена.</numerusform>
            <numerusform>Партия с %n ответами отложена.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bring it back</source>
        <translation>Вернуть</translation>
    </message>
    <message>
        <location filename="../window/duel/duel_window.cpp" line="-10"/>
        <location filename="../window/game/main_window.cpp" line="+33"/>
        <source>Change answer %1 to %2</source>
        <translation>Изменить ответ %1 на %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../window/game/main_window.cpp" line="+5"/>
        <source>Other changes…</source>
        <translation>Другие изменения…</translation>
    </message>
    <message>
        <location filename="../window/game/main_window.cpp" line="+42"/>
        <source>Guessing: %1.</source>
        <translation>Как угадывать: %1.</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <location filename="../window/game/notice.cpp" line="+36"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>F6 from the game comes here; F6 or Escape goes back.</source>
        <translation>F6 из игры ведёт сюда; F6 или Escape — обратно.</translation>
    </message>
</context>
<context>
    <name>PlayerStatistics</name>
    <message>
        <location filename="../window/guess_my_code/player_statistics_dialog.cpp" line="+49"/>
        <source>Games played:</source>
        <translation>Сыграно партий:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guesses on average:</source>
        <translation>Догадок в среднем:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fewest guesses:</source>
        <translation>Меньше всего догадок:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found with hints:</source>
        <translation>Найдено с подсказками:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Given up:</source>
        <translation>Сдано:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Your statistics: %1</source>
        <translation>Ваша статистика: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your games by the number of guesses</source>
        <translation>Ваши партии по числу догадок</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The average, the fewest guesses and the chart count only the codes found without a hint.</source>
        <translation>Среднее, наименьшее число догадок и диаграмма учитывают только коды, найденные без подсказки.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Today&apos;s codes</source>
        <translation>Коды дня</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Days in a row:</source>
        <translation>Дней подряд:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The last thirty days:</source>
        <translation>Последние тридцать дней:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Duels</source>
        <translation>Дуэли</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Won</source>
        <translation>Победы</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Drawn</source>
        <translation>Ничьи</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lost</source>
        <translation>Поражения</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wrong answer</source>
        <translation>Неверный ответ</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1

No duel is recorded while this file cannot be read. “Clear statistics” keeps it aside as %2 and starts afresh.</source>
        <translation>%1

Дуэли не записываются, пока этот файл не читается. «Очистить статистику» отложит его как %2 и начнёт заново.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No duels yet. A duel goes on record once its result is settled.</source>
        <translation>Дуэлей пока нет. Дуэль записывается, когда её итог решён.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Wins in a row: %1 now, %2 at most</source>
        <translation>Побед подряд: сейчас %1, самое большее %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: %2</source>
        <comment>a day, then how its code was played</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none played</source>
        <translation>ни одного</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Puzzles</source>
        <translation>Задачи</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1

No puzzle is recorded while this file cannot be read. “Clear statistics” keeps it aside as %2 and starts afresh.</source>
        <translation>%1

Головоломки не записываются, пока этот файл не читается. «Очистить статистику» отложит его как %2 и начнёт заново.</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>%n try(ies)</source>
        <translation>
            <numerusform>%n попытка</numerusform>
            <numerusform>%n попытки</numerusform>
            <numerusform>%n попыток</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>solved in %n try(ies)</source>
        <translation>
            <numerusform>решена за %n попытку</numerusform>
            <numerusform>решена за %n попытки</numerusform>
            <numerusform>решена за %n попыток</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>given up after %n try(ies)</source>
        <translation>
            <numerusform>сдана после %n попытки</numerusform>
            <numerusform>сдана после %n попыток</numerusform>
            <numerusform>сдана после %n попыток</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>found in %n guess(es)</source>
        <translation>
            <numerusform>найден за %n догадку</numerusform>
            <numerusform>найден за %n догадки</numerusform>
            <numerusform>найден за %n догадок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>found with help in %n guess(es)</source>
        <translation>
            <numerusform>найден с помощью за %n догадку</numerusform>
            <numerusform>найден с помощью за %n догадки</numerusform>
            <numerusform>найден с помощью за %n догадок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>given up after %n guess(es)</source>
        <translation>
            <numerusform>сдан после %n догадки</numerusform>
            <numerusform>сдан после %n догадок</numerusform>
            <numerusform>сдан после %n догадок</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+104"/>
        <location line="+10"/>
        <source>Clear statistics</source>
        <translation>Очистить статистику</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>%1

No game is recorded while this file cannot be read. “Clear statistics” keeps it aside as %2 and starts afresh.</source>
        <translation>%1

Пока этот файл не читается, партии не записываются. «Очистить статистику» отложит его как %2 и начнёт статистику заново.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No games yet. Your statistics begin with the first code that you find or give up.</source>
        <translation>Партий пока нет. Статистика начнётся с первой партии, в которой вы найдёте код или сдадитесь.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>no code found without a hint yet</source>
        <translation>пока ни одного кода без подсказки</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Your games without a hint (%1, best %2)</source>
        <translation>Ваши партии без подсказки (%1, лучшая %2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your games beside “%1”</source>
        <translation>Ваши партии рядом со стратегией «%1»</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Start your statistics of %1 afresh? The file that cannot be read is kept aside as %2.</source>
        <translation>Начать статистику %1 заново? Нечитаемый файл будет отложен как %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear your statistics of %1? Every game on record is forgotten for good.</source>
        <translation>Очистить вашу статистику %1? Все записанные партии будут забыты безвозвратно.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The statistics could not be cleared: %1</source>
        <translation>Не удалось очистить статистику: %1</translation>
    </message>
</context>
<context>
    <name>PuzzleSessionTexts</name>
    <message>
        <location filename="../puzzles/puzzle_session.h" line="+29"/>
        <source>Name the code</source>
        <translation>Назовите код</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find the wrong answer</source>
        <translation>Найдите неверный ответ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Win in 2</source>
        <translation>Победа за 2 хода</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Win in 3</source>
        <translation>Победа за 3 хода</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>easy</source>
        <translation>лёгкая</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>medium</source>
        <translation>средняя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hard</source>
        <translation>трудная</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Today&apos;s puzzle, %1: %2, %3</source>
        <extracomment>the date, the kind, the grade</extracomment>
        <translation>Задача дня, %1: %2, %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle %1: %2, %3</source>
        <extracomment>the puzzle&apos;s number, the kind, the grade</extracomment>
        <translation>Задача %1: %2, %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exactly one code fits every clue. Type it as your answer.</source>
        <translation>Ко всем подсказкам подходит ровно один код. Наберите его в ответ.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One answer is wrong: with it mended, a code fits every clue. Pick its line and the answer it should have been.</source>
        <translation>Один ответ неверен: если его исправить, ко всем подсказкам подойдёт код. Выберите его строку и ответ, который должен был там стоять.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pick a next guess that breaks the code within %1 guesses, this one included, whatever the answers.</source>
        <extracomment>the guesses to win within</extracomment>
        <translation>Выберите следующую догадку, после которой код разгадывается не более чем за %1 догадки, считая эту, при любых ответах.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2, %3</source>
        <extracomment>a guess, its bulls, its cows</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Making the puzzle…</source>
        <translation>Задача составляется…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type a code of four different digits.</source>
        <translation>Наберите код из четырёх разных цифр.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type a code of four digits.</source>
        <translation>Наберите код из четырёх цифр.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick the line of the wrong answer first.</source>
        <translation>Сначала выберите строку с неверным ответом.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not an answer that a code can give.</source>
        <extracomment>the answer</extracomment>
        <translation>%1 — такого ответа не бывает ни у одного кода.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That is the answer that line %1 gives: pick the one it should have been.</source>
        <extracomment>the line</extracomment>
        <translation>Этот ответ и стоит в строке %1: выберите тот, что должен был стоять.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right: the code is %1.</source>
        <extracomment>the code</extracomment>
        <translation>Верно: код — %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not %1: clue %2&apos;s guess %3 would score %4 against it, not %5.</source>
        <extracomment>the code named, the clue&apos;s number, its guess, the score against the code named, the clue&apos;s answer</extracomment>
        <translation>Не %1: догадка %3 подсказки %2 получила бы против него %4, а не %5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right: the answer of line %1 is wrong; it should have been %2.</source>
        <extracomment>the line, its right answer</extracomment>
        <translation>Верно: ответ в строке %1 неверен; должно было быть %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Line %1 is the wrong one, but not %2: try another answer for it.</source>
        <extracomment>the line, the answer tried</extracomment>
        <translation>Строка %1 та самая, но не %2: попробуйте для неё другой ответ.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not line %1: its answer is not the wrong one.</source>
        <extracomment>the line</extracomment>
        <translation>Не строка %1: её ответ верен.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right: %1 breaks the code within %2 guesses, this one included, whatever the answers. Explore the proof below.</source>
        <extracomment>the guess, the guesses to win within</extracomment>
        <translation>Верно: %1 разгадывает код не более чем за %2 догадки, считая эту, при любых ответах. Доказательство — ниже.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not %1: answered %2, it leaves %3 (%4), which the guesses left cannot all break.</source>
        <extracomment>the guess, the answer that defeats it, how many codes it leaves, those codes</extracomment>
        <translation>Не %1: при ответе %2 остаются %3 (%4), и оставшимися догадками их все не разгадать.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The code was %1.</source>
        <extracomment>the code</extracomment>
        <translation>Код был %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The wrong answer was on line %1: it should have been %2.</source>
        <extracomment>the line, its right answer</extracomment>
        <translation>Неверный ответ был в строке %1: должно было быть %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 wins, one of %2 guesses that do. Explore its proof below.</source>
        <extracomment>a winning guess, how many guesses win</extracomment>
        <translation>%1 выигрывает — одна из %2 таких догадок. Доказательство — ниже.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Practice: today&apos;s puzzle counts once a day, on its first play.</source>
        <translation>Тренировка: задача дня засчитывается раз в день, по первой игре.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This puzzle is not in your statistics: %1</source>
        <extracomment>why</extracomment>
        <translation>Этой задачи нет в вашей статистике: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The puzzle before counts as not solved.</source>
        <translation>Прошлая задача засчитана как нерешённая.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The puzzle kept from the last time could not be brought back: %1</source>
        <extracomment>why</extracomment>
        <translation>Задачу, сохранённую в прошлый раз, не удалось вернуть: %1</translation>
    </message>
</context>
<context>
    <name>PuzzleStatisticsTexts</name>
    <message>
        <location filename="../puzzles/puzzle_statistics.h" line="+140"/>
        <source>Name the code</source>
        <translation>Назовите код</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find the wrong answer</source>
        <translation>Найдите неверный ответ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Win in 2</source>
        <translation>Победа за 2 хода</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Win in 3</source>
        <translation>Победа за 3 хода</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>easy</source>
        <translation>лёгкая</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>medium</source>
        <translation>средняя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hard</source>
        <translation>трудная</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzles solved: %1 of %2</source>
        <extracomment>the puzzles solved, the puzzles finished</extracomment>
        <translation>Решено задач: %1 из %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tries: %1</source>
        <extracomment>every answer given to a puzzle finished</extracomment>
        <translation>Попыток: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tries to solve, on average: %1</source>
        <extracomment>over the puzzles solved</extracomment>
        <translation>Попыток до решения, в среднем: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Today&apos;s puzzles solved: %1</source>
        <translation>Решено задач дня: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Days in a row: %1</source>
        <translation>Дней подряд: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Most days in a row: %1</source>
        <translation>Больше всего дней подряд: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2: %3 of %4 solved, %5</source>
        <extracomment>a kind of puzzle, its grade, the puzzles of them solved, those finished, every try</extracomment>
        <translation>%1, %2: решено %3 из %4, %5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2</source>
        <extracomment>a day, then how its puzzle went</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No puzzle finished yet.</source>
        <translation>Ещё ни одна задача не завершена.</translation>
    </message>
</context>
<context>
    <name>PuzzleWindow</name>
    <message numerus="yes">
        <location filename="../window/puzzles/puzzle_window.cpp" line="+55"/>
        <source>%n bull(s)</source>
        <translation>
            <numerusform>%n бык</numerusform>
            <numerusform>%n быка</numerusform>
            <numerusform>%n быков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n cow(s)</source>
        <translation>
            <numerusform>%n корова</numerusform>
            <numerusform>%n коровы</numerusform>
            <numerusform>%n коров</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln code(s)</source>
        <translation>
            <numerusform>%Ln код</numerusform>
            <numerusform>%Ln кода</numerusform>
            <numerusform>%Ln кодов</numerusform>
        </translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Puzzles: %1</source>
        <translation>Задачи: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Clues</source>
        <translation>Подсказки</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The clues&apos; board</source>
        <translation>Поле подсказок</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Proof</source>
        <translation>Доказательство</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Grade</source>
        <translation>Сложность</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Kind:</source>
        <translation>&amp;Вид:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>G&amp;rade:</source>
        <translation>С&amp;ложность:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>N&amp;umber:</source>
        <translation>Н&amp;омер:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>At random</source>
        <translation>Случайная</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A puzzle of the kind and grade chosen, at random</source>
        <translation>Случайная задача выбранного вида и сложности</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By number</source>
        <translation>По номеру</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The puzzle of the kind, grade and number chosen: the same on every machine</source>
        <translation>Задача выбранного вида, сложности и номера: одна и та же на любом компьютере</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Today&apos;s puzzle</source>
        <translation>Задача дня</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The same puzzle for every player today</source>
        <translation>Сегодня одна и та же задача у всех игроков</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Your &amp;answer:</source>
        <translation>Ваш &amp;ответ:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your answer</source>
        <translation>Ваш ответ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Answer</source>
        <comment>a button: judge the code typed</comment>
        <translation>Ответить</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The line picked should have had:</source>
        <translation>В выбранной строке должно было быть:</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <source>Show the answer</source>
        <translation>Показать ответ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the answer and end this puzzle? It counts as not solved.</source>
        <translation>Показать ответ и закончить эту задачу? Она будет засчитана как нерешённая.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show it</source>
        <translation>Показать</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+45"/>
        <source>Keep playing</source>
        <translation>Играть дальше</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Copy result</source>
        <translation>Копировать результат</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How it went, without the answer</source>
        <translation>Как всё прошло, без ответа</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Statistics…</source>
        <translation>Статистика…</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Another puzzle</source>
        <translation>Другая задача</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leave this puzzle for another? It counts as not solved.</source>
        <translation>Оставить эту задачу ради другой? Она будет засчитана как нерешённая.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leave it</source>
        <translation>Оставить</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>it is not a puzzle of this program</source>
        <translation>это не задача этой программы</translation>
    </message>
    <message numerus="yes">
        <location line="+48"/>
        <source>Solved in %n try(ies).</source>
        <translation>
            <numerusform>Решено за %n попытку.</numerusform>
            <numerusform>Решено за %n попытки.</numerusform>
            <numerusform>Решено за %n попыток.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n try(ies) so far.</source>
        <translation>
            <numerusform>Пока %n попытка.</numerusform>
            <numerusform>Пока %n попытки.</numerusform>
            <numerusform>Пока %n попыток.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1. %2</source>
        <comment>a clue&apos;s number, the clue</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Guess %1</source>
        <translation>Догадка %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>After %1: %2 (%3), then %4</source>
        <comment>an answer, the codes left, those codes, the next guess</comment>
        <translation>После ответа %1: %2 (%3), затем %4</translation>
    </message>
</context>
<context>
    <name>ReviewTexts</name>
    <message>
        <location filename="../codebreaking/game_review.h" line="+61"/>
        <source>Found in %1. Perfect play from the same first guess and answer needs %2 on average%3.</source>
        <extracomment>the guesses taken, perfect play&apos;s average, how it is known</extracomment>
        <translation>Код найден: %1. Идеальной игре с той же первой догадкой и тем же ответом нужно в среднем %2%3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 so far. Perfect play from the same first guess and answer needs %2 on average%3.</source>
        <extracomment>the guesses taken, perfect play&apos;s average, how it is known</extracomment>
        <translation>Пока %1. Идеальной игре с той же первой догадкой и тем же ответом нужно в среднем %2%3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (proved)</source>
        <translation> (доказано)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (the mean strategy&apos;s figure, not proved)</source>
        <translation> (по стратегии «Меньше всего догадок в среднем», не доказано)</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <location filename="../window/shared/accessibility.cpp" line="-238"/>
        <source>%n bull(s)</source>
        <translation>
            <numerusform>%n бык</numerusform>
            <numerusform>%n быка</numerusform>
            <numerusform>%n быков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n cow(s)</source>
        <translation>
            <numerusform>%n корова</numerusform>
            <numerusform>%n коровы</numerusform>
            <numerusform>%n коров</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, %2</source>
        <comment>bulls, then cows</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Answers the guess: %1 in the right place, %2 in the wrong place</source>
        <translation>Ответ на догадку: %1 на своём месте, %2 не на своём месте</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n right digit(s)</source>
        <translation>
            <numerusform>%n верная цифра</numerusform>
            <numerusform>%n верные цифры</numerusform>
            <numerusform>%n верных цифр</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n digit(s)</source>
        <translation>
            <numerusform>%n цифра</numerusform>
            <numerusform>%n цифры</numerusform>
            <numerusform>%n цифр</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no digit in its place</source>
        <translation>ни одной цифры на своём месте</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>one digit in its place</source>
        <translation>одна цифра на своём месте</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>two digits in their places</source>
        <translation>две цифры на своих местах</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>three digits in their places</source>
        <translation>три цифры на своих местах</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>all four digits in their places</source>
        <translation>все четыре цифры на своих местах</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>none elsewhere</source>
        <translation>ни одной не на своём месте</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>one elsewhere</source>
        <translation>одна не на своём месте</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>two elsewhere</source>
        <translation>две не на своих местах</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>three elsewhere</source>
        <translation>три не на своих местах</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>all four elsewhere</source>
        <translation>все четыре не на своих местах</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the guess is the secret</source>
        <translation>догадка и есть загаданный код</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no digit of the guess is in the secret</source>
        <translation>ни одной цифры догадки нет в загаданном коде</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none in its place, %1</source>
        <comment>the digits elsewhere</comment>
        <translation>ни одной на своём месте, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2</source>
        <comment>the digits in place, then those elsewhere</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2</source>
        <comment>the answer, then what it means</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Answers that the guess is the secret: the program writes Victory</source>
        <translation>Ответ, что догадка и есть загаданный код: программа пишет «Victory!»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Secret</source>
        <translation>Загаданный код</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Up to four characters that New game scores the guesses against; %1 while only you know the secret</source>
        <translation>До четырёх символов, с которыми «New game» сверяет догадки; %1, пока загаданный код знаете только вы</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Custom on: the secret is only in your head and the log shows your answers. Custom off: the log shows each guess&apos;s score against the secret</source>
        <translation>«Custom on»: загаданный код только у вас в голове, а журнал показывает ваши ответы. «Custom off»: журнал показывает счёт каждой догадки по загаданному коду</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Starts a new game with the secret in the entry field</source>
        <translation>Начинает новую игру с загаданным кодом из поля ввода</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Draws a secret at random into the entry field and switches custom mode off; the game goes on</source>
        <translation>Загадывает случайный код в поле ввода и выключает режим «Custom»; игра продолжается</translation>
    </message>
</context>
<context>
    <name>Strategies</name>
    <message>
        <location filename="../window/dialogs/statistics_dialog.cpp" line="+34"/>
        <source>Statistics: %1</source>
        <translation>Статистика: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 breaks every one of its %2 secrets in %3 guesses on average, %4 at worst, when every guess is answered rightly.</source>
        <translation>%1 разгадывает каждый из своих %2 кодов в среднем за %3 догадки, в худшем случае за %4, если на каждую догадку ответить верно.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Games by the number of guesses</source>
        <translation>Партии по числу догадок</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Playing every secret of %1 with “%2”…</source>
        <translation>Все коды %1 разыгрываются по стратегии «%2»…</translation>
    </message>
    <message>
        <location filename="../window/dialogs/strategy_chart.cpp" line="+97"/>
        <source>%1 (%2, worst %3)</source>
        <translation>%1 (%2, в худшем случае %3)</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Guesses, the right one included</source>
        <translation>Догадки, включая верную</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>%1 or more</source>
        <translation>%1 и больше</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Games</source>
        <translation>Партии</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1: %2</source>
        <comment>guesses, then games</comment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n guess(es)</source>
        <translation>
            <numerusform>%n догадка</numerusform>
            <numerusform>%n догадки</numerusform>
            <numerusform>%n догадок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n game(s)</source>
        <translation>
            <numerusform>%n партия</numerusform>
            <numerusform>%n партии</numerusform>
            <numerusform>%n партий</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../window/shared/strategy_choice.cpp" line="+32"/>
        <source>Guessing from the next game on: %1.</source>
        <translation>Как угадывать со следующей партии: %1.</translation>
    </message>
    <message>
        <location filename="../strategy/strategies.h" line="+32"/>
        <source>As the original: a random code in play</source>
        <translation>Как в оригинале: случайный код из оставшихся</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fewest guesses on average</source>
        <translation>Меньше всего догадок в среднем</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fewest guesses at worst</source>
        <translation>Меньше всего догадок в худшем случае</translation>
    </message>
    <message>
        <location filename="../window/shared/strategy_choice.cpp" line="+24"/>
        <source>Guessing</source>
        <translation>Как угадывать</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Takes effect from the next game: the game in progress goes on as it began.</source>
        <translation>Действует со следующей партии: текущая партия продолжается так, как началась.</translation>
    </message>
</context>
</TS>
