"""Plays the game through the keyboard (xdotool, real X key events) as a
blind player would, and writes what it did and what it saw on the board to
a steps file. It reads the board through AT-SPI only to choose its moves
and to timestamp what happens on screen; it registers no event listeners,
so Orca gets exactly the events it would get without it.

usage: python3 -m screen_reader.driver STEPS_FILE GAME_PID ROUNDS [KEYS]

With KEYS (xdotool key names separated by blanks) it only presses those,
1.5 s apart, instead of playing: "2x" before a key presses it twice quickly
(Orca's double presses), "Insert+KP_Enter" holds Insert. Exit status: 0
done, 3 the program or its board could not be found or played.
"""
import re
import subprocess
import sys
import time
from datetime import datetime

import pyatspi

# The steps file, opened by main().
steps = None

ARROW_WAIT = 1.0    # after an arrow key
MOVE_WAIT = 1.5     # after placing a mark (the computer answers after 1 s)
MESSAGE_WAIT = 4.0  # for Orca to read a message box (about 15 characters a second)


def log(kind, text):
    now = time.time()
    stamp = datetime.fromtimestamp(now).strftime('%H:%M:%S.%f')
    steps.write('%.6f\t%s\t%s\t%s\n' % (now, stamp, kind, text.replace('\n', ' / ')))


def fail(text):
    log('error', text)
    print('drive: ' + text, file=sys.stderr)
    sys.exit(3)


def xdo(*args):
    subprocess.run(['xdotool', *args], check=True)


def find_app(game_pid, timeout=30.0):
    end = time.time() + timeout
    while time.time() < end:
        try:
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == game_pid:
                    return app
        except Exception:
            pass
        time.sleep(0.2)
    fail('the program (pid %d) never showed up on the accessibility bus' % game_pid)


def extents(obj):
    e = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def state(obj, s):
    try:
        return obj.getState().contains(s)
    except Exception:
        return False


class Board:
    """The nine squares, found by shape: the one object with exactly nine
    focusable children laid out three by three. Row and column come from
    their places on screen, so a new name, role or description still works."""

    def __init__(self, app):
        self.app = app
        self.frame = None
        self.cells = None
        end = time.time() + 20
        while time.time() < end and self.cells is None:
            self._find()
            if self.cells is None:
                time.sleep(0.3)
        if self.cells is None:
            fail('found no 3 x 3 board of focusable objects')

    def _find(self):
        for top in self.app:
            if top is None:
                continue
            found = pyatspi.findDescendant(top, lambda o: self._is_board(o))
            if found is not None:
                self.frame = top
                kids = [c for c in found if state(c, pyatspi.STATE_FOCUSABLE)]
                kids.sort(key=lambda c: (extents(c)[1], extents(c)[0]))
                self.cells = [kids[i * 3:i * 3 + 3] for i in range(3)]
                return

    @staticmethod
    def _is_board(obj):
        try:
            kids = [c for c in obj if c is not None and state(c, pyatspi.STATE_FOCUSABLE)]
        except Exception:
            return False
        return len(kids) == 9 and len({extents(c)[1] for c in kids}) == 3

    @staticmethod
    def mark_of(name):
        # "X", "O" or a word for them, alone or inside a longer name.
        text = ' %s ' % (name or '')
        if re.search(r'[^\wА-Яа-яЁё][XХxх][^\wА-Яа-яЁё]', text) or re.search('крест', text, re.I):
            return 'X'
        if re.search(r'[^\wА-Яа-яЁё][OОoо0][^\wА-Яа-яЁё]', text) or re.search('нол', text, re.I):
            return 'O'
        return ''

    def read(self):
        marks = []
        for row in self.cells:
            line = []
            for c in row:
                c.clear_cache()
                line.append(self.mark_of(c.name))
            marks.append(line)
        return marks

    def focused(self):
        for r in range(3):
            for c in range(3):
                if state(self.cells[r][c], pyatspi.STATE_FOCUSED):
                    return r, c
        return None

    def message(self):
        """The text of an open top-level window other than the main one
        (a message box), or None."""
        try:
            for top in self.app:
                if top is None or top == self.frame:
                    continue
                if not state(top, pyatspi.STATE_SHOWING) and not state(top, pyatspi.STATE_VISIBLE):
                    continue
                texts = []

                def collect(o):
                    for ch in o:
                        if ch is None:
                            continue
                        if ch.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC, pyatspi.ROLE_TEXT) and ch.name:
                            texts.append(ch.name)
                        collect(ch)
                collect(top)
                return ' '.join(texts) or top.name or '(no text)'
        except Exception:
            return None
        return None


def place(r, c):
    return 'ряд %d, столбец %d' % (r + 1, c + 1)


class Game:
    def __init__(self, board):
        self.board = board
        self.marks = board.read()
        self.open_message = None
        self.round_over = None   # 'message' or 'emptied'

    def watch(self, seconds, until=None):
        """Polls the screen for `seconds`, logging each change: a mark that
        appears or vanishes, a board emptied, a message box opened or closed.
        Stops early when until() says so."""
        end = time.time() + seconds
        while True:
            self._look()
            if until is not None and until():
                return
            if time.time() >= end:
                return
            time.sleep(0.1)

    def _look(self):
        msg = self.board.message()
        if msg and not self.open_message:
            log('seen', 'message box opened: "%s"' % msg)
            self.round_over = 'message'
        elif not msg and self.open_message:
            log('seen', 'message box closed')
        self.open_message = msg
        new = self.board.read()
        if new == self.marks:
            return
        before = sum(m != '' for row in self.marks for m in row)
        after = sum(m != '' for row in new for m in row)
        if after == 0 and before > 0:
            if self.round_over is None and not msg:
                log('seen', 'board emptied, no message box this round')
                self.round_over = 'emptied'
            else:
                log('seen', 'board emptied')
        else:
            focus = self.board.focused()
            for r in range(3):
                for c in range(3):
                    if new[r][c] != self.marks[r][c] and new[r][c]:
                        where = 'the focused square' if focus == (r, c) else (
                            'focus on %s' % place(*focus) if focus else 'no square focused')
                        log('seen', '%s appears at %s (%s)' % (new[r][c], place(r, c), where))
        self.marks = new

    def settle(self, quiet=1.3, limit=4.0):
        """Waits until nothing changed for `quiet` seconds (the computer moves
        1 s after the player, so then it is the player's turn)."""
        end = time.time() + limit
        last = (self.marks, self.open_message)
        since = time.time()
        while time.time() < end:
            self.watch(0.1)
            now = (self.marks, self.open_message)
            if now != last:
                last, since = now, time.time()
            elif time.time() - since >= quiet:
                return

    def key(self, keys, what, wait):
        """Presses keys (a token as press() takes it), logged as a step with
        what it is for, and watches the screen for `wait` seconds."""
        log('step', 'key %s%s' % (keys, (': ' + what) if what else ''))
        press(keys)
        self.watch(wait)


LINES = [[(r, c) for c in range(3)] for r in range(3)] + \
        [[(r, c) for r in range(3)] for c in range(3)] + \
        [[(i, i) for i in range(3)], [(i, 2 - i) for i in range(3)]]


def choose(marks, me, aim):
    """The square to play: 'win' plays well (win, block, fork, centre,
    corners), 'lose' leaves the computer's lines open and avoids its own,
    'draw' blocks but never completes its own line."""
    other = 'X' if me == 'O' else 'O'
    empty = [(r, c) for r in range(3) for c in range(3) if not marks[r][c]]

    def completing(who, board):
        for line in LINES:
            vals = [board[r][c] for r, c in line]
            if vals.count(who) == 2 and vals.count('') == 1:
                yield line[vals.index('')]

    def threats_after(sq, who):
        board = [row[:] for row in marks]
        board[sq[0]][sq[1]] = who
        return len(set(completing(who, board)))

    wins = list(completing(me, marks))
    blocks = list(completing(other, marks))
    order = [(1, 1), (0, 0), (0, 2), (2, 0), (2, 2), (0, 1), (1, 0), (1, 2), (2, 1)]
    free = [sq for sq in order if sq in empty]
    if aim == 'win':
        if wins:
            return wins[0]
        if blocks:
            return blocks[0]
        forks = [sq for sq in free if threats_after(sq, me) >= 2]
        if forks:
            return forks[0]
        their_forks = [sq for sq in free if threats_after(sq, other) >= 2]
        if their_forks:
            return their_forks[0]
        return free[0]
    if aim == 'lose':
        calm = [sq for sq in reversed(free) if sq not in wins and sq not in blocks]
        return calm[0] if calm else free[-1]
    if blocks:
        return blocks[0]
    calm = [sq for sq in free if sq not in wins]
    return calm[0] if calm else free[0]


DIGIT = {(0, 0): '7', (0, 1): '8', (0, 2): '9', (1, 0): '4', (1, 1): '5', (1, 2): '6',
         (2, 0): '1', (2, 1): '2', (2, 2): '3'}


def activate(game_pid):
    out = subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--pid', str(game_pid)],
                         capture_output=True, text=True, timeout=20)
    wins = out.stdout.split()
    if not wins:
        fail('no visible window of the program')
    win = wins[0]
    active = subprocess.run(['xdotool', 'getactivewindow'], capture_output=True, text=True).stdout.strip()
    if active != win:
        log('step', 'activate the window (xdotool windowactivate)')
        for attempt in range(20):
            done = subprocess.run(['xdotool', 'windowactivate', '--sync', win],
                                  capture_output=True, text=True, timeout=10)
            if done.returncode == 0:
                break
            time.sleep(0.25)
        else:
            fail('cannot activate the window: ' + done.stderr.strip())


ORCA_MODIFIERS = ('Insert', 'KP_Insert', 'Caps_Lock')


def press(token):
    """One key token: 'Up', 'ctrl+n', 'Insert+KP_Enter' (Orca's modifier
    held down), '2xInsert+KP_Enter' (pressed twice quickly)."""
    times = 1
    if re.match(r'^\dx', token):
        times, token = int(token[0]), token[2:]
    *mods, key = token.split('+')
    orca_mod = [m for m in mods if m in ORCA_MODIFIERS]
    if times == 1 and not orca_mod:
        xdo('key', '--clearmodifiers', token)
        return
    other = [m for m in mods if m not in orca_mod]
    key = '+'.join(other + [key])
    args = []
    for m in orca_mod:
        args += ['keydown', m]
    args += ['key', '--delay', '120'] + [key] * times
    for m in orca_mod:
        args += ['keyup', m]
    xdo(*args)


# What the player does after the rounds, step by step: the keys (as press()
# takes them), what the step is for (the verdict finds steps by these
# words), and the seconds to watch and listen before the next step. A new
# step is one more line here.
AFTER_ROUNDS = [
    ('KP_Enter', "Orca's where-am-I on the focused square", 1.5),
    ('Insert+KP_Enter', "Orca's window title", 1.5),
    ('2xInsert+KP_Enter', "Orca's status bar", 2.0),
    ('F1', 'the guide', MESSAGE_WAIT),
    ('Escape', 'close it', MOVE_WAIT),
    ('F10', 'menu', 1.5),
    ('Down', 'in the menu', 1.2),
    ('Escape', 'close the menu', 1.2),
    ('Escape', 'leave the menu bar', 1.2),
    ('ctrl+n', 'new match', 2.0),
    # About 130 characters: at Orca's pace some 8 s.
    ('ctrl+b', 'the board read aloud', 9.0),
]


def keys_mode(game_pid, keys):
    find_app(game_pid)
    activate(game_pid)
    time.sleep(3.0)
    for token in keys:
        log('step', 'key ' + token)
        press(token)
        time.sleep(1.5)
    log('note', 'end')


def play(game_pid, rounds_wanted):
    app = find_app(game_pid)
    board = Board(app)
    activate(game_pid)
    game = Game(board)
    game.watch(3.0)

    me = 'O'
    ways = ['digit', 'arrows+Return', 'digit', 'arrows+space']
    moves = 0
    for rnd in range(1, rounds_wanted + 1):
        aim = ['win', 'lose', 'draw'][(rnd - 1) % 3]
        log('note', 'round %d begins (the player aims to %s)' % (rnd, aim))
        game.round_over = None
        game.settle()
        guard = 0
        while game.round_over is None and guard < 9:
            guard += 1
            marks = game.marks
            if all(all(row) for row in marks):
                game.settle()
                if game.round_over is None:
                    fail('the board is full but the round did not end')
                break
            target = choose(marks, me, aim)
            if moves == 0 and not marks[0][0]:
                target = (0, 0)   # a corner: the best chance to win against a weak computer
            way = ways[moves % len(ways)]
            moves += 1
            if way == 'digit':
                game.key(DIGIT[target], 'play %s' % place(*target), MOVE_WAIT)
            else:
                focus = board.focused() or (0, 0)
                r, c = focus
                while (r, c) != target:
                    if r != target[0]:
                        k = 'Down' if target[0] > r else 'Up'
                        r += 1 if k == 'Down' else -1
                    else:
                        k = 'Right' if target[1] > c else 'Left'
                        c += 1 if k == 'Right' else -1
                    game.key(k, 'focus to %s' % place(r, c), ARROW_WAIT)
                confirm = 'Return' if way.endswith('Return') else 'space'
                game.key(confirm, 'play the focused square %s' % place(*target), MOVE_WAIT)
            if moves == 1 and rnd == 1:
                # Over every square with the arrows from the top left, ending
                # with a press against the bottom edge.
                tour = ['Right', 'Right', 'Down', 'Left', 'Left', 'Down', 'Right', 'Right', 'Down']
                for k in tour:
                    game.key(k, 'look around', ARROW_WAIT)
            if game.round_over is None:
                game.settle()
        if game.round_over == 'message':
            game.watch(MESSAGE_WAIT)
            game.key('Return', 'close the message', MOVE_WAIT)
            log('seen', 'round %d ended with a message' % rnd)
        elif game.round_over == 'emptied':
            log('seen', 'round %d ended with the board emptied and no message (draw)' % rnd)
        game.settle()

    for keys, what, wait in AFTER_ROUNDS:
        game.key(keys, what, wait)
    log('note', 'end')


def main(argv):
    global steps
    steps_path, game_pid, rounds_wanted = argv[0], int(argv[1]), int(argv[2])
    keys = argv[3].split() if len(argv) > 3 and argv[3].strip() else None
    steps = open(steps_path, 'w', buffering=1, encoding='utf-8')
    try:
        keys_mode(game_pid, keys) if keys else play(game_pid, rounds_wanted)
    except subprocess.CalledProcessError as e:
        fail('xdotool failed: %s' % e)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
