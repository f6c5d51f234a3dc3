"""Judges what a blind player heard in one trial of the game with Orca.

usage: python3 -m screen_reader.verdict TRANSCRIPT   (from scripts/)

TRANSCRIPT is the output of scripts/orca-trial run on the game
in Russian with the settings as they come (the player plays noughts against
the computer, rounds without end). Exits 0 when everything below was heard,
1 when something was not (each fault on a line of its own), 2 when the file
is no complete transcript.

Heard means that Orca sent it to speech:
- every computer mark, with its place ("крестик, ряд 2, столбец 3"), from
  one second before the driver saw it to two seconds after; every mark of
  the player's, as the square in focus or in a notification;
- every drawn round ("Ничья") with the score;
- the score after every round, and the right one: the rounds' outcomes are
  counted from the draws and the messages "Выиграли нолики/крестики";
- every square the focus lands on, with its content in words ("крестик",
  "нолик", "пусто") and its place, the place the driver moved to;
- the score and whose move it is through Orca's status-bar command (the
  status line's words; the driver waits for the computer, so it is the
  player's move: "Ваш ход");
- F1 as the guide's window, by its title "Как играть";
- "Новый матч" after Ctrl+N;
- after Ctrl+B (pressed right after Ctrl+N), the new match's empty board
  row by row and whose move it is: "Ряд 1: пусто, пусто, пусто. Ряд 2: …
  Ряд 3: пусто, пусто, пусто. Ваш ход".
And nothing the game says aloud is cut off by anything but a key press (a
window taking the focus stops speech), holds a Latin word (the screen
reader's own role words aside), or comes twice in
a row. Announcements cut short by the driver's next key are counted, not
failed: the driver presses keys at a fixed pace, a player waits.
"""
import re
import sys

STAMP = r'^\s*([+-]\d+\.\d+)\s+'
STEP = re.compile(STAMP + r'STEP\s+(.*)$')
SAID = re.compile(STAMP + r'SAID\s+«(.*)»\s+<- (.*)$')
SEEN = re.compile(STAMP + r'seen\s+(.*)$')
NOTE = re.compile(STAMP + r'----\s+(.*)$')
STOP = re.compile(STAMP + r'\(speech stopped by (.*?): «(.*)» est\. cut after (\d+) of (\d+) characters\)')

NOTIFICATION = 'object:state-changed:showing [notification'
CELL_FOCUS = re.compile(r'^object:state-changed:focused \[[^|\]]*\| (крестик|нолик|пусто)\]$')
PLACE = re.compile(r'ряд (\d), столбец (\d)', re.I)
LATIN = re.compile(r'\b[A-Za-z]+\b')
# The screen reader's own words, not the game's: role names that
# at-spi2-core's Russian translation leaves in English (Debian 13's says
# "status bar" after the score read by the status-bar command). Add a role
# here when a release leaves another one untranslated.
ROLE_WORDS = re.compile(r'\b(?:status bar)\b', re.I)

# The game's words (words/StatusWording.cpp, translations/veltiro_ru.ts):
# whose move it is when the player moves, on the status line and at the end
# of the board read out; and the title of the guide F1 opens.
YOUR_MOVE = 'Ваш ход'
GUIDE_TITLE = 'Как играть'


class NotATranscript(Exception):
    """The text holds no complete trial: no step, or no end."""


def judge(lines):
    """Judges a transcript (its lines): returns what was heard, as one
    line, and the faults, each a line. Raises NotATranscript."""
    body = lines[:next((i for i, l in enumerate(lines) if l.startswith('Summary')), len(lines))]
    summary = lines[len(body):]

    steps, said, seen, stops = [], [], [], []
    ended = False
    for line in body:
        if m := STEP.match(line):
            steps.append((float(m[1]), m[2]))
        elif m := SAID.match(line):
            said.append((float(m[1]), m[2], m[3]))
        elif m := SEEN.match(line):
            seen.append((float(m[1]), m[2]))
        elif m := STOP.match(line):
            stops.append((float(m[1]), m[2], m[3], int(m[4]), int(m[5])))
        elif (m := NOTE.match(line)) and m[2] == 'end':
            ended = True
    if not ended or not steps:
        raise NotATranscript()

    faults = []
    notes = [(t, text) for t, text, cause in said if cause.startswith(NOTIFICATION)]

    def told(a, b, *words):
        """A notification between a and b holding all the words (case aside)."""
        return any(a <= t <= b and all(w.lower() in text.lower() for w in words) for t, text in notes)

    # Squares in focus: the words of one focus event, with content and place.
    groups = []
    previous = None
    for t, text, cause in said:
        if CELL_FOCUS.match(cause):
            # Orca says the name and role, then the description, a moment
            # apart: Orca 43 within a few milliseconds, Orca 48 within a
            # tenth of a second or so, later on a busy machine.
            if groups and previous == cause and t - groups[-1][3] <= 0.5:
                groups[-1][2].append(text)
                groups[-1][3] = t
            else:
                groups.append([t, cause, [text], t])
        previous = cause

    # The player plays noughts, the computer crosses. The computer's marks
    # are heard with their place; the player's, who chose the place, are
    # heard as the square in focus or in a notification.
    moves = heard_moves = own = heard_own = 0
    for t, text in seen:
        m = re.match(r'([XO]) appears at (ряд \d, столбец \d) \((.*)\)$', text)
        if not m:
            continue
        if m[1] == 'O':
            own += 1
            in_focus = any(t - 1.0 <= g[0] <= t + 2.0 and 'нолик' in ' '.join(g[2])
                           and m[2].lower() in ' '.join(g[2]).lower() for g in groups)
            if in_focus or told(t - 1.0, t + 2.0, 'нолик'):
                heard_own += 1
            else:
                faults.append('%+.3f the player\'s nought at %s was not heard' % (t, m[2]))
            continue
        moves += 1
        if told(t - 1.0, t + 2.0, 'крестик', m[2]):
            heard_moves += 1
        else:
            faults.append('%+.3f the computer\'s mark at %s was not heard' % (t, m[2]))
    if moves == 0:
        faults.append('the computer was never seen to move: nothing to judge')

    # Rounds: a draw empties the board without a message; a win opens one.
    player = computer = 0
    rounds = scores = 0
    for t, text in seen:
        if text.startswith('board emptied, no message box'):
            outcome = 'draw'
        elif m := re.match(r'message box opened: "Выиграли (нолики|крестики)"', text):
            outcome = m[1]
        else:
            continue
        rounds += 1
        if outcome == 'нолики':
            player += 1
        elif outcome == 'крестики':
            computer += 1
        score = 'Вы %d : %d Компьютер' % (player, computer)
        if outcome == 'draw' and not told(t - 1.0, t + 2.0, 'Ничья'):
            faults.append('%+.3f the drawn round was not heard' % t)
        if told(t - 1.0, t + 2.0, score):
            scores += 1
        else:
            faults.append('%+.3f the score after the round ("%s") was not heard' % (t, score))
    if rounds == 0:
        faults.append('no round ended: nothing to judge')

    focus_ok = 0
    for t, cause, texts, _ in groups:
        words = ' '.join(texts)
        if CELL_FOCUS.match(cause)[1] in words and PLACE.search(words):
            focus_ok += 1
        else:
            faults.append('%+.3f a square in focus was heard without its content or place: «%s»' % (t, words))
    if not groups:
        faults.append('no square in focus was heard with its content in words')
    # The place heard is where the driver moved the focus.
    for i, (t, text) in enumerate(steps):
        m = re.search(r'focus to (ряд \d, столбец \d)$', text)
        if not m:
            continue
        until = steps[i + 1][0] if i + 1 < len(steps) else t + 2.0
        heard = [' '.join(g[2]) for g in groups if t <= g[0] < until]
        if heard and not any(m[1].lower() in h.lower() for h in heard):
            faults.append('%+.3f the focus went to %s, but was heard as «%s»' % (t, m[1], heard[0]))

    def step_window(i, t, after):
        """From step i (at t) to the next step, or `after` seconds."""
        return steps[i + 1][0] if i + 1 < len(steps) else t + after

    # The status-bar command reads the final score, then the status line:
    # whose move it is. Orca may say them in one utterance or in several.
    final = 'Вы %d : %d Компьютер' % (player, computer)
    score_read = move_read = False
    for i, (t, text) in enumerate(steps):
        if "Orca's status bar" in text:
            until = step_window(i, t, 3.0)
            read = [x for s, x, cause in said if t <= s <= until and cause.startswith('Orca command')]
            score_read = any(final in x for x in read)
            move_read = any(YOUR_MOVE.lower() in x.lower() for x in read)
    if not score_read:
        faults.append('the status-bar command did not read the score "%s"' % final)
    if not move_read:
        faults.append('the status-bar command did not read whose move it is ("%s")' % YOUR_MOVE)

    # F1 opens the guide, heard by its window's title (the key's echo aside).
    guide_heard = False
    for i, (t, text) in enumerate(steps):
        if re.match(r'key F1\b', text):  # not F10
            until = step_window(i, t, 4.0)
            guide_heard = any(t <= s <= until and not cause.startswith('key ') and GUIDE_TITLE.lower() in x.lower()
                              for s, x, cause in said)
    if not guide_heard:
        faults.append('F1: the guide was not heard by its title "%s"' % GUIDE_TITLE)

    # Ctrl+N says a new match began.
    for i, (t, text) in enumerate(steps):
        if text.startswith('key ctrl+n'):
            until = step_window(i, t, 3.0)
            if not told(t, until, 'Новый матч'):
                faults.append('%+.3f Ctrl+N: the new match was not heard' % t)

    # Ctrl+B right after Ctrl+N reads the new match's board: all three rows
    # empty, then that the player moves. Orca may say it in several pieces.
    empty_board = ('Ряд 1: пусто, пусто, пусто. Ряд 2: пусто, пусто, пусто. '
                   'Ряд 3: пусто, пусто, пусто. ' + YOUR_MOVE)
    for i, (t, text) in enumerate(steps):
        if text.startswith('key ctrl+b'):
            until = step_window(i, t, 10.0)
            heard = ' '.join(n.replace('уведомление', ' ') for nt, n in notes if t <= nt <= until)
            if ' '.join(empty_board.split()) not in ' '.join(heard.split()):
                faults.append('%+.3f Ctrl+B: the board and whose move were not heard, only «%s»'
                              % (t, ' '.join(heard.split())))

    # Nothing the game says is cut short by anything but a key. Orca says
    # "уведомление" and the words in one utterance or in two; the transcript
    # gives the first 60 characters of what was cut.
    key_cuts = 0
    for t, cause, text, heard_chars, length in stops:
        if not text.startswith('уведомление') and not any(n.startswith(text) for _, n in notes):
            continue
        if cause.startswith('key '):
            key_cuts += 1
        else:
            faults.append('%+.3f «%s» was cut off by %s' % (t, text, cause))

    # No Latin word in what the game itself has said.
    for t, text, cause in said:
        if cause.startswith(NOTIFICATION) or CELL_FOCUS.match(cause) or cause.startswith('Orca command'):
            words = LATIN.findall(ROLE_WORDS.sub(' ', text))
            if words:
                faults.append('%+.3f Latin words in «%s»: %s' % (t, text, ', '.join(words)))

    repeats = next((l for l in summary if 'same utterance twice' in l), '')
    if repeats and not repeats.rstrip().endswith(': none'):
        faults.append('said twice in a row: ' + repeats.split(':', 1)[1].strip())

    heard = ('Heard: %d of %d computer marks with their place, %d of %d of the player\'s, '
             'the score after %d of %d rounds, %d of %d squares in focus with content and place; '
             'status bar %s; F1 %s. Announcements cut short by the next key: %d.'
             % (heard_moves, moves, heard_own, own, scores, rounds, focus_ok, len(groups),
                {(True, True): 'read the score and whose move', (True, False): 'read the score, NOT whose move',
                 (False, True): 'read whose move, NOT the score', (False, False): 'NOT read'}[score_read, move_read],
                'heard as the guide' if guide_heard else 'NOT heard as the guide', key_cuts))
    return heard, faults


def report(path):
    """Prints the verdict on the transcript file at path; returns the exit
    status: 0 everything heard, 1 something not, 2 no complete trial."""
    with open(path, encoding='utf-8', errors='replace') as f:
        lines = f.read().split('\n')
    try:
        heard, faults = judge(lines)
    except NotATranscript:
        print('verdict: no complete trial in %s' % path, file=sys.stderr)
        return 2
    print(heard)
    for fault in faults:
        print('NOT HEARD: ' + fault)
    return 1 if faults else 0


def main(argv):
    if len(argv) != 1:
        print('usage: python3 -m screen_reader.verdict TRANSCRIPT', file=sys.stderr)
        return 2
    return report(argv[0])


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))

