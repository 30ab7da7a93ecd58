<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AccessibleBoard</name>
    <message numerus="yes">
        <location filename="../window/shared/accessibility.cpp" line="+252"/>
        <source>%n code(s) in play</source>
        <translation>
            <numerusform>%n code in play</numerusform>
            <numerusform>%n codes in play</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnalysisWindow</name>
    <message numerus="yes">
        <location filename="../window/dialogs/analysis_window.cpp" line="+201"/>
        <source>%n code(s) in play: %1</source>
        <translation>
            <numerusform>%n code in play: %1</numerusform>
            <numerusform>%n codes in play: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n code(s) in play.</source>
        <translation>
            <numerusform>%n code in play.</numerusform>
            <numerusform>%n codes in play.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodeBreakingWindow</name>
    <message numerus="yes">
        <location filename="../window/guess_my_code/code_breaking_texts.cpp" line="+19"/>
        <source>%n guess(es)</source>
        <translation>
            <numerusform>%n guess</numerusform>
            <numerusform>%n guesses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n hint(s)</source>
        <translation>
            <numerusform>%n hint</numerusform>
            <numerusform>%n hints</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+28"/>
        <source>%Ln code(s) fit</source>
        <comment>on the board</comment>
        <translation>
            <numerusform>%Ln code fits</numerusform>
            <numerusform>%Ln codes fit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../window/duel/duel_window.cpp" line="+907"/>
        <location filename="../window/guess_my_code/code_breaking_window.cpp" line="+540"/>
        <source>%Ln code(s) fit the scores.</source>
        <translation>
            <numerusform>%Ln code fits the scores.</numerusform>
            <numerusform>%Ln codes fit the scores.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <location filename="../window/guess_my_code/code_breaking_window.cpp" line="+1"/>
        <source>%Ln code(s) fit the scores: %1</source>
        <translation>
            <numerusform>%Ln code fits the scores: %1</numerusform>
            <numerusform>%Ln codes fit the scores: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../window/guess_my_code/code_breaking_texts.cpp" line="+9"/>
        <source>%n hint(s) taken in this game.</source>
        <translation>
            <numerusform>%n hint taken in this game.</numerusform>
            <numerusform>%n hints taken in this game.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DuelWindow</name>
    <message numerus="yes">
        <location filename="../window/duel/duel_window.cpp" line="-129"/>
        <source>You: %n guess(es).</source>
        <translation>
            <numerusform>You: %n guess.</numerusform>
            <numerusform>You: %n guesses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The program: %n guess(es).</source>
        <translation>
            <numerusform>The program: %n guess.</numerusform>
            <numerusform>The program: %n guesses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+39"/>
        <source>You win: %n guess(es) against %1</source>
        <translation>
            <numerusform>You win: %n guess against %1</numerusform>
            <numerusform>You win: %n guesses against %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>You lose: the program broke your code in %n guess(es).</source>
        <translation>
            <numerusform>You lose: the program broke your code in %n guess.</numerusform>
            <numerusform>You lose: the program broke your code in %n guesses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>A draw: both codes broken in %n guess(es).</source>
        <translation>
            <numerusform>A draw: both codes broken in %n guess.</numerusform>
            <numerusform>A draw: both codes broken in %n guesses.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message numerus="yes">
        <location filename="../window/shared/game_texts.cpp" line="+29"/>
        <source>%n code(s)</source>
        <comment>how many codes fit</comment>
        <translation>
            <numerusform>%n code</numerusform>
            <numerusform>%n codes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n more change(s)</source>
        <translation>
            <numerusform>%n more change</numerusform>
            <numerusform>%n more changes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n more pair(s) would also do</source>
        <translation>
            <numerusform>%n more pair would also do</numerusform>
            <numerusform>%n more pairs would also do</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+24"/>
        <source>%n code(s) fit(s)</source>
        <translation>
            <numerusform>%n code fits</numerusform>
            <numerusform>%n codes fit</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <location filename="../window/game/main_window.cpp" line="+404"/>
        <source>%1 of %2: %n answer(s)</source>
        <translation>
            <numerusform>%1 of %2: %n answer</numerusform>
            <numerusform>%1 of %2: %n answers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+171"/>
        <source>Your last game was kept: %n answer(s).</source>
        <translation>
            <numerusform>Your last game was kept: %n answer.</numerusform>
            <numerusform>Your last game was kept: %n answers.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>The game of %n answer(s) was set aside.</source>
        <translation>
            <numerusform>The game of %n answer was set aside.</numerusform>
            <numerusform>The game of %n answers was set aside.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayerStatistics</name>
    <message numerus="yes">
        <location filename="../window/guess_my_code/player_statistics_dialog.cpp" line="+267"/>
        <source>%n try(ies)</source>
        <translation>
            <numerusform>%n try</numerusform>
            <numerusform>%n tries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>solved in %n try(ies)</source>
        <translation>
            <numerusform>solved in %n try</numerusform>
            <numerusform>solved in %n tries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>given up after %n try(ies)</source>
        <translation>
            <numerusform>given up after %n try</numerusform>
            <numerusform>given up after %n tries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>found in %n guess(es)</source>
        <translation>
            <numerusform>found in %n guess</numerusform>
            <numerusform>found in %n guesses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>found with help in %n guess(es)</source>
        <translation>
            <numerusform>found with help in %n guess</numerusform>
            <numerusform>found with help in %n guesses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>given up after %n guess(es)</source>
        <translation>
            <numerusform>given up after %n guess</numerusform>
            <numerusform>given up after %n guesses</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzleWindow</name>
    <message numerus="yes">
        <location filename="../window/puzzles/puzzle_window.cpp" line="+55"/>
        <source>%n bull(s)</source>
        <translation>
            <numerusform>%n bull</numerusform>
            <numerusform>%n bulls</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n cow(s)</source>
        <translation>
            <numerusform>%n cow</numerusform>
            <numerusform>%n cows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln code(s)</source>
        <translation>
            <numerusform>%Ln code</numerusform>
            <numerusform>%Ln codes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+367"/>
        <source>Solved in %n try(ies).</source>
        <translation>
            <numerusform>Solved in %n try.</numerusform>
            <numerusform>Solved in %n tries.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n try(ies) so far.</source>
        <translation>
            <numerusform>%n try so far.</numerusform>
            <numerusform>%n tries so far.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <location filename="../window/shared/accessibility.cpp" line="-226"/>
        <source>%n bull(s)</source>
        <translation>
            <numerusform>%n bull</numerusform>
            <numerusform>%n bulls</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n cow(s)</source>
        <translation>
            <numerusform>%n cow</numerusform>
            <numerusform>%n cows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>%n right digit(s)</source>
        <translation>
            <numerusform>%n right digit</numerusform>
            <numerusform>%n right digits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n digit(s)</source>
        <translation>
            <numerusform>%n digit</numerusform>
            <numerusform>%n digits</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Strategies</name>
    <message numerus="yes">
        <location filename="../window/dialogs/strategy_chart.cpp" line="+122"/>
        <source>%n guess(es)</source>
        <translation>
            <numerusform>%n guess</numerusform>
            <numerusform>%n guesses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n game(s)</source>
        <translation>
            <numerusform>%n game</numerusform>
            <numerusform>%n games</numerusform>
        </translation>
    </message>
</context>
</TS>
