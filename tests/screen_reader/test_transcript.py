"""The trial's reading of Orca's debug log and the transcript made from it,
on real excerpts of the logs of Orca 43 (Debian 12) and Orca 48 (Debian 13)
with the driver's steps of the same runs. Each excerpt is slices of one
log, each slice starting at a header of Orca's, and gives the same speech
events as the whole log gave at those times."""
import os
import time
import unittest
from datetime import datetime, timezone

from screen_reader import orca_log, transcript

HERE = os.path.dirname(os.path.abspath(__file__))
ABOUT = ('Вельтиро, версия 0.8 beta\n'
         'Крестики-нолики на поле 3 × 3. Ставьте свой знак в пустую клетку; кто первым выстроит три своих '
         'знака в ряд, в столбец или по диагонали, выигрывает раунд. Ходы чередуются и через конец раунда, '
         'так что следующий раунд начинает тот, кто не делал последний ход.\n'
         'Клавиши: цифры 1–9 ставят знак в клетку, как на цифровом блоке (7 8 9 — верхний ряд, 1 2 3 — '
         'нижний); стрелки выбирают клетку, Enter или пробел ставят в неё знак.\n'
         'Ctrl+N — новая игра, Ctrl+Z — отменить ход, Ctrl+H — подсказка, Ctrl+B — зачитать поле, '
         'Ctrl+Q — выход, F1 — эта справка, F10 — меню.')
SHOWING = 'object:state-changed:showing [notification | ]'

# Each release's excerpt: the epoch time its program was started, and the
# speech events read from it.
LOGS = {
    'orca43': (1797382001.134184122, [
        # Before Orca handles its first event.
        ('00:46:40.029652', 'said', 'Чтение с экрана включено.', 'Orca start-up'),
        # Orca 43 names a window by its title alone.
        ('00:46:41.477607', 'said', 'Вельтиро, версия 0.8, бета рамка.',
         'window:activate Вельтиро, версия 0.8, бета'),
        # A key stops speech, then echoes; letting it go changes no cause.
        ('00:46:45.911550', 'stop', '', 'key 7'),
        ('00:46:45.914297', 'said', '7 ', 'key 7'),
        ('00:46:46.008717', 'said', 'уведомление.', SHOWING),
        ('00:46:46.009889', 'said', 'нолик.', SHOWING),
        ('00:46:47.004946', 'said', 'уведомление.', SHOWING),
        ('00:46:47.006407', 'said', 'крестик, ряд 1, столбец 3.', SHOWING),
        ('00:46:47.474777', 'stop', '', 'key Right'),
        ('00:46:47.601793', 'said', 'пусто нажимаемая кнопка.',
         'object:state-changed:focused [push button | пусто]'),
        ('00:46:47.606264', 'said', 'Ряд 1, столбец 2.', 'object:state-changed:focused [push button | пусто]'),
        # A key Orca takes for itself.
        ('00:47:56.112582', 'said', 'Вы 0 : 1 Компьютер строка состояния.', 'Orca command on key Return'),
        ('00:47:58.361014', 'said', 'тревога Вельтиро.', 'object:state-changed:focused [push button | OK]'),
        # An utterance over several lines, followed by Orca's indented notes.
        ('00:47:58.362504', 'said', ABOUT, 'object:state-changed:focused [push button | OK]'),
        ('00:47:58.368271', 'said', 'OK нажимаемая кнопка.', 'object:state-changed:focused [push button | OK]'),
    ]),
    'orca48': (1797384335.541635990, [
        ('01:25:34.304474', 'said', 'Чтение с экрана включено.', 'Orca start-up'),
        # Orca 48 names an event's source when it takes the event from its
        # queue, before the event's header; it is written as Orca 43 would.
        ('01:25:35.867081', 'said', 'Вельтиро, версия 0.8, бета рамка',
         'window:activate [frame | Вельтиро, версия 0.8, бета]'),
        ('01:25:35.935950', 'said', 'пусто кнопка.', 'object:state-changed:focused [button | пусто]'),
        ('01:25:35.959279', 'said', 'Ряд 1, столбец 1.', 'object:state-changed:focused [button | пусто]'),
        ('01:25:40.404629', 'stop', '', 'key 7'),
        ('01:25:40.406964', 'said', '7', 'key 7'),
        ('01:25:40.457611', 'stop', '', 'object:property-change:accessible-name [button | нолик]'),
        ('01:25:40.461232', 'said', 'нолик кнопка.', 'object:property-change:accessible-name [button | нолик]'),
        # A notification has no name: "[notification]" in the log.
        ('01:25:40.472694', 'said', 'уведомление', SHOWING),
        ('01:25:40.492045', 'said', 'нолик', SHOWING),
        ('01:25:41.433053', 'said', 'уведомление', SHOWING),
        ('01:25:41.445757', 'said', 'крестик, ряд 2, столбец 2', SHOWING),
        ('01:25:41.922267', 'stop', '', 'key Right'),
        ('01:26:48.078474', 'said', 'Вы 0 : 1 Компьютер status bar', 'Orca command on key KP_Enter'),
        # A window that became active while Orca took a key, before the key.
        ('01:26:50.354912', 'said', 'тревога Вельтиро.', 'window:activate [alert | Вельтиро]'),
        ('01:26:50.370429', 'said', ABOUT, 'window:activate [alert | Вельтиро]'),
    ]),
}


def read(name):
    with open(os.path.join(HERE, name), encoding='utf-8') as f:
        return f.read()


class LocalTimeIsUTC(unittest.TestCase):
    """The logs' times of day are local; the excerpts were taken in UTC."""

    def setUp(self):
        self.saved_tz = os.environ.get('TZ')
        os.environ['TZ'] = 'UTC'
        time.tzset()

    def tearDown(self):
        if self.saved_tz is None:
            del os.environ['TZ']
        else:
            os.environ['TZ'] = self.saved_tz
        time.tzset()


class OrcaLogTest(unittest.TestCase):
    def test_speech_and_its_causes(self):
        for name, (_, speech) in LOGS.items():
            with self.subTest(log=name):
                self.assertEqual(orca_log.read(os.path.join(HERE, name + '-debug.log')), speech)


class TranscriptTest(LocalTimeIsUTC):
    def test_kept_runs_give_their_kept_transcripts(self):
        for name, (t0, _) in LOGS.items():
            with self.subTest(log=name):
                steps = read(name + '-steps.tsv').splitlines()
                speech = orca_log.read(os.path.join(HERE, name + '-debug.log'))
                self.assertEqual(transcript.render(speech, steps, t0), read(name + '-transcript.txt'))

    def test_times_of_day_become_seconds_since_the_start(self):
        def epoch(stamp):
            return datetime.fromisoformat(stamp).replace(tzinfo=timezone.utc).timestamp()
        for t0, stamp, seconds in [
                (epoch('2025-03-01 10:00:00'), '10:00:02.500000', 2.5),
                (epoch('2025-03-01 10:00:00'), '09:59:59.000000', -1.0),
                # past midnight
                (epoch('2025-03-01 23:59:59'), '00:00:01.000000', 2.0),
        ]:
            with self.subTest(stamp=stamp):
                self.assertAlmostEqual(transcript.seconds_since(t0)(stamp), seconds, places=5)


if __name__ == '__main__':
    unittest.main()
