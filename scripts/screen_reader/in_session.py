"""The trial inside its private D-Bus session (started by session.run
through dbus-run-session, in the work folder's environment): the
accessibility bus, openbox, Orca with its debug log, then the program with
Qt's accessibility on, and the driver playing it. Every log goes to the
work folder.

usage: in_session WORK PROGRAM ROUNDS KEYS

Exit status: the driver's, or 3 when Orca did not start.
"""
import os
import re
import shutil
import subprocess
import sys
import time

from screen_reader.session import SYSTEM_PYTHON, module_command

LAUNCHER = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'orca_launcher.py')
# Orca is ready when it enters its event loop: Orca 43 says "Startup
# complete" just before, Orca 48 only "Starting Atspi main event loop".
STARTED = re.compile(r'ORCA: (Startup complete|Starting Atspi main event loop)')


def start(command, log, **kwargs):
    """Starts command in the background, its output in the file log."""
    with open(log, 'w') as out:
        return subprocess.Popen(command, stdout=out, stderr=subprocess.STDOUT, **kwargs)


def wait_for_window_manager():
    """The window manager is up when it names its check window on the root."""
    for _ in range(50):
        if shutil.which('xprop') is None:
            time.sleep(1)
            return
        check = subprocess.run(['xprop', '-root', '_NET_SUPPORTING_WM_CHECK'],
                               capture_output=True, text=True, errors='replace')
        if 'window id' in check.stdout:
            return
        time.sleep(0.1)


def orca_started(log):
    try:
        with open(log, encoding='utf-8', errors='replace') as f:
            return STARTED.search(f.read()) is not None
    except OSError:
        return False


def start_orca(work):
    """Starts Orca and waits up to 30 s for it to be ready. Returns the
    process, or None after saying why on stderr."""
    log = os.path.join(work, 'orca.log')
    orca = start([SYSTEM_PYTHON, '-P', LAUNCHER, log], 'orca.out')
    with open('orca.pid', 'w') as f:
        f.write('%d\n' % orca.pid)
    for _ in range(150):
        if orca_started(log):
            return orca
        if orca.poll() is not None:
            with open('orca.out', encoding='utf-8', errors='replace') as f:
                last = '\n'.join(f.read().splitlines()[-3:])
            print('Orca exited at start-up: %s' % last, file=sys.stderr)
            return None
        time.sleep(0.2)
    if orca_started(log):
        return orca
    print('Orca did not start in 30 s', file=sys.stderr)
    return None


def stop_orca(orca):
    """Orca says goodbye and closes its log on SIGTERM; waits up to 5 s."""
    if orca.poll() is None:
        orca.terminate()
    for _ in range(25):
        if orca.poll() is not None:
            break
        time.sleep(0.2)


def main(argv):
    work, program, rounds, keys = argv
    os.chdir(work)
    start(['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'], 'atspi.log')
    start(['openbox', '--sm-disable'], 'openbox.log')
    wait_for_window_manager()
    orca = start_orca(work)
    if orca is None:
        return 3
    time.sleep(1)
    with open('t0', 'w') as f:
        f.write('%.9f\n' % time.time())
    game = start([program], 'program.out',
                 env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', QT_ACCESSIBILITY='1'))
    with open('program.pid', 'w') as f:
        f.write('%d\n' % game.pid)
    with open('drive.err', 'w') as err:
        status = subprocess.run(module_command('screen_reader.driver', os.path.join(work, 'steps.tsv'),
                                               str(game.pid), rounds, keys),
                                stderr=err).returncode
    if status < 0:   # ended by a signal: the status a shell would give
        status = 128 - status
    time.sleep(1)
    stop_orca(orca)
    return status
