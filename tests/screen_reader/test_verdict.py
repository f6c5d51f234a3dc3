"""The rules of scripts/screen-reader-check on kept transcripts of the Orca
trial: the game as it is (everything heard) with Orca 43 and with Orca 48
(whose role names include the untranslated "status bar", and which says a
square's description a tenth of a second after its name), each also with one
fault planted at a time; the game before it served screen readers (nothing
heard);
and a made-up run that breaks each rule once. The verdict must report
exactly the faults listed."""
import contextlib
import io
import os
import re
import unittest

from screen_reader import verdict

HERE = os.path.dirname(os.path.abspath(__file__))

# transcript: (exit status, the faults expected, each once, and no other)
CASES = {
    'heard.txt': (0, []),
    'heard-orca48.txt': (0, []),
    'unheard.txt': (1, [
        "+4.600 the player's nought at ряд 1, столбец 1 was not heard",
        "+5.646 the computer's mark at ряд 2, столбец 2 was not heard",
        "+40.004 the computer's mark at ряд 2, столбец 3 was not heard",
        "+29.445 the drawn round was not heard",
        '+29.445 the score after the round ("Вы 0 : 0 Компьютер") was not heard',
        '+39.985 the score after the round ("Вы 0 : 1 Компьютер") was not heard',
        "no square in focus was heard with its content in words",
        'the status-bar command did not read the score "Вы 0 : 1 Компьютер"',
        'the status-bar command did not read whose move it is ("Ваш ход")',
        'F1: the guide was not heard by its title "Как играть"',
        "+85.566 Ctrl+N: the new match was not heard",
        "+72.250 Latin words in «Вельтиро (v.0.8 beta)»: v, beta",
    ]),
    'misheard.txt': (1, [
        "+21.066 the computer's mark at ряд 1, столбец 2 was not heard",
        '+40.396 the score after the round ("Вы 0 : 1 Компьютер") was not heard',
        "+35.366 a square in focus was heard without its content or place: "
        "«X нажимаемая кнопка. Ряд 3, столбец 1.»",
        "+35.227 the focus went to ряд 3, столбец 2, but was heard as «X нажимаемая кнопка. Ряд 3, столбец 1.»",
        'the status-bar command did not read the score "Вы 0 : 1 Компьютер"',
        'the status-bar command did not read whose move it is ("Ваш ход")',
        'F1: the guide was not heard by its title "Как играть"',
        "+86.139 Ctrl+N: the new match was not heard",
        "+88.150 Ctrl+B: the board and whose move were not heard, only "
        "«. Ряд 1: пусто, пусто, пусто. Ряд 2: пусто, пусто, пусто. Ваш ход.»",
        "+44.944 «уведомление Новый матч.» was cut off by window:deactivate Вельтиро",
        "+35.366 Latin words in «X нажимаемая кнопка.»: X",
        "+86.196 Latin words in «уведомление New match.»: New, match",
        "said twice in a row: +40.389 «уведомление крестик, ряд 3, столбец 1. Вы 1 : 0 Компьютер.»",
    ]),
}


def in_lines_of(cause, old, new):
    """A fault: in what Orca said on events whose cause starts with `cause`,
    the words `old` (a pattern) become `new`."""
    said = re.compile(r'^(\s*[+-]\d+\.\d+\s+SAID\s+«)(.*)(»\s+<- %s.*)$' % re.escape(cause))

    def plant(lines):
        return [said.sub(lambda m: m[1] + re.sub(old, new, m[2]) + m[3], line) for line in lines]
    return plant


def without_said(words):
    """A fault: what Orca said holding `words` was never said."""
    def plant(lines):
        return [line for line in lines if not ('SAID' in line and words in line)]
    return plant


# The transcripts in which everything was heard.
WHOLLY_HEARD = [name for name, (status, _) in CASES.items() if status == 0]

# One fault planted in a transcript where everything was heard: the fault
# the verdict must report (a pattern), and no other.
PLANTED = {
    "the status bar without whose move": (
        in_lines_of('Orca command', 'Ваш ход', 'Ходит компьютер'),
        r'the status-bar command did not read whose move it is \("Ваш ход"\)'),
    "the status bar without the score": (
        in_lines_of('Orca command', r'Вы \d+ : \d+ Компьютер', 'Вы 9 : 9 Компьютер'),
        r'the status-bar command did not read the score "Вы \d+ : \d+ Компьютер"'),
    "F1 heard as the old about box": (
        in_lines_of('', 'Как играть', 'Вельтиро'),
        r'F1: the guide was not heard by its title "Как играть"'),
    "Ctrl+N unheard": (
        without_said('Новый матч'),
        r'[+-]\d+\.\d+ Ctrl\+N: the new match was not heard'),
}


def report(path):
    """verdict.report on path: (status, printed lines)."""
    out = io.StringIO()
    with contextlib.redirect_stdout(out), contextlib.redirect_stderr(out):
        status = verdict.report(path)
    return status, out.getvalue().splitlines()


class VerdictTest(unittest.TestCase):
    def test_kept_transcripts(self):
        for name, (status, faults) in CASES.items():
            with self.subTest(transcript=name):
                got_status, lines = report(os.path.join(HERE, name))
                got = [line[len('NOT HEARD: '):] for line in lines if line.startswith('NOT HEARD: ')]
                self.assertEqual(sorted(got), sorted(faults), '\n'.join(lines))
                self.assertEqual(got_status, status)
                self.assertTrue(lines[0].startswith('Heard: '), lines)

    def test_each_planted_fault_is_reported(self):
        for name in WHOLLY_HEARD:
            with open(os.path.join(HERE, name), encoding='utf-8') as f:
                lines = f.read().split('\n')
            for fault, (plant, expected) in PLANTED.items():
                with self.subTest(transcript=name, fault=fault):
                    planted = plant(lines)
                    self.assertTrue(planted != lines, 'nothing to plant the fault in')
                    _, faults = verdict.judge(planted)
                    self.assertEqual(len(faults), 1, faults)
                    self.assertRegex(faults[0], '^%s$' % expected)

    def test_what_was_heard_is_counted(self):
        _, lines = report(os.path.join(HERE, 'heard.txt'))
        self.assertRegex(lines[0], r"^Heard: (\d+) of \1 computer marks with their place, (\d+) of \2 of the "
                                   r"player's, the score after (\d+) of \3 rounds, (\d+) of \4 squares in focus "
                                   r"with content and place; status bar read the score and whose move; F1 heard as the guide\.")

    def test_no_complete_trial_is_refused_not_passed(self):
        for text in ['', 'Orca 43.1 reading veltiro\n',
                     # steps but no end: the trial stopped early
                     '   +4.561  STEP  key 7: play ряд 1, столбец 1\n',
                     # an end but no step
                     '   +3.260  ----  round 1 begins\n  +87.651  ----  end\n']:
            with self.subTest(text=text):
                with self.assertRaises(verdict.NotATranscript):
                    verdict.judge(text.split('\n'))
        status, lines = report(os.path.abspath(__file__))
        self.assertEqual(status, 2)
        self.assertIn('no complete trial', lines[0])


if __name__ == '__main__':
    unittest.main()
