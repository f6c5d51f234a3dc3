"""The private session a trial runs in, and its clean-up.

Everything is private and thrown away afterwards: a work folder holding
HOME, XDG_RUNTIME_DIR and every log; an Xvfb display; a D-Bus session
(dbus-run-session) inside which in_session starts the rest. Every process
started inside carries ORCA_TRIAL=<work folder> in its environment
(dbus-activated services too, through the session bus); the clean-up ends
exactly those, by process id, and the Xvfb started here.
"""
import os
import re
import shutil
import signal
import socket
import stat
import subprocess
import sys
import tempfile
import time

# The trial's Python programs run under the system Python, which has
# python3-pyatspi, whatever python3 comes first on PATH.
SYSTEM_PYTHON = '/usr/bin/python3'
# The folder holding this package.
SCRIPTS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MARK = 'ORCA_TRIAL'
# Displays tried in turn when none is asked for.
DISPLAYS = (74, 71, 72, 73, 75, 76, 77, 78, 79, 81, 82, 83, 84, 85, 86, 87, 88, 89)


def module_command(module, *args):
    """The command that runs module's main(args) under the system Python.
    The package is found by its path here, not through PYTHONPATH, so no
    program started from it inherits a changed environment; -P keeps the
    current folder out of the module search path."""
    boot = ('import sys; sys.path.insert(0, %r); from %s import main; sys.exit(main(sys.argv[1:]))'
            % (SCRIPTS, module))
    return [SYSTEM_PYTHON, '-P', '-c', boot, *args]


def make_work():
    """A new private work folder, with home/ and run/ (mode 0700) in it."""
    work = tempfile.mkdtemp(prefix='orca-trial.', dir='/tmp')
    os.makedirs(os.path.join(work, 'home'))
    os.makedirs(os.path.join(work, 'run'))
    os.chmod(os.path.join(work, 'run'), 0o700)
    return work


def write_speech_settings(work):
    """Speech goes to no sound card but still takes as long as it would
    aloud: speech-dispatcher plays through libao's null driver. Without it,
    on a machine with no sound server speech-dispatcher waits for ever on
    the first utterance and Orca falls silent."""
    system = '/etc/speech-dispatcher/speechd.conf'
    if not os.path.isfile(system):
        return
    folder = os.path.join(work, 'home', '.config', 'speech-dispatcher')
    os.makedirs(folder, exist_ok=True)
    with open(system, encoding='utf-8', errors='surrogateescape') as f:
        conf = f.read()
    conf = re.sub(r'^#* *AudioOutputMethod .*$', 'AudioOutputMethod "libao"', conf, flags=re.M)
    with open(os.path.join(folder, 'speechd.conf'), 'w', encoding='utf-8', errors='surrogateescape') as f:
        f.write(conf)
    with open(os.path.join(work, 'home', '.libao'), 'w', encoding='utf-8') as f:
        f.write('default_driver=null\n')


def locale_path(work, orca_lang):
    """Orca reads its language from the locale. Returns None when the
    system has the locale, else the folder where it was built privately.
    Raises RuntimeError when it cannot be built."""
    listed = subprocess.run(['locale', '-a'], capture_output=True, text=True, errors='replace').stdout
    wanted = orca_lang.replace('UTF-8', 'utf8', 1).lower()
    if wanted in (line.strip().lower() for line in listed.splitlines()):
        return None
    folder = os.path.join(work, 'locale')
    os.makedirs(folder, exist_ok=True)
    built = subprocess.run(['localedef', '-i', orca_lang.split('.')[0], '-f', 'UTF-8',
                            os.path.join(folder, orca_lang)],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if built.returncode != 0:
        raise RuntimeError('cannot build the locale %s' % orca_lang)
    return folder


def free_displays(numbers):
    """The display numbers nothing answers on: no lock file, no socket file,
    and no server accepting a connection on its abstract or path socket or
    its TCP port (inside a chroot the host's lock files are out of sight, its
    abstract sockets are not). Xvfb then proves it by listening there."""
    free = []
    for n in numbers:
        if os.path.exists('/tmp/.X%s-lock' % n) or os.path.exists('/tmp/.X11-unix/X%s' % n):
            continue
        answered = False
        for family, address in ((socket.AF_UNIX, '\0/tmp/.X11-unix/X%s' % n),
                                (socket.AF_INET, ('127.0.0.1', 6000 + int(n)))):
            with socket.socket(family, socket.SOCK_STREAM) as s:
                s.settimeout(1.0)
                try:
                    s.connect(address)
                    answered = True
                except OSError:
                    pass
        if not answered:
            free.append(str(n))
    return free


def start_xvfb(work, candidates):
    """Starts Xvfb on the first candidate display it can take. Xvfb writes
    its display number to -displayfd once it listens; one that exits
    instead lost the display to another program meanwhile, and the next is
    tried. Returns (':N', process), or (None, None)."""
    displayfd = os.path.join(work, 'displayfd')
    for n in candidates:
        with open(displayfd, 'w') as fd, open(os.path.join(work, 'xvfb.log'), 'w') as out:
            xvfb = subprocess.Popen(['Xvfb', ':%s' % n, '-screen', '0', '1024x768x24', '-nolisten', 'tcp',
                                     '-noreset', '-displayfd', str(fd.fileno())],
                                    pass_fds=(fd.fileno(),), stdout=out, stderr=subprocess.STDOUT)
        for _ in range(100):
            if os.path.getsize(displayfd) > 0 or xvfb.poll() is not None:
                break
            time.sleep(0.1)
        if os.path.getsize(displayfd) > 0 and xvfb.poll() is None:
            return ':%s' % n, xvfb
        stop(xvfb)
    return None, None


def stop(process):
    """Ends a process started here and waits for it."""
    if process.poll() is None:
        process.terminate()
    process.wait()


def run(work, display, locpath, orca_lang, program, rounds, keys):
    """Runs in_session inside a new D-Bus session on the display, with the
    private folders and the locale; its output goes to session.log.
    Returns its exit status."""
    lang_base = orca_lang.split('.')[0]
    env = dict(os.environ)
    env.update({MARK: work, 'HOME': os.path.join(work, 'home'),
                'XDG_RUNTIME_DIR': os.path.join(work, 'run'), 'DISPLAY': display,
                'XDG_CONFIG_HOME': os.path.join(work, 'home', '.config'),
                'XDG_DATA_HOME': os.path.join(work, 'home', '.local', 'share'),
                'XDG_CACHE_HOME': os.path.join(work, 'home', '.cache'),
                'LANG': orca_lang, 'LC_ALL': orca_lang, 'LANGUAGE': lang_base.split('_')[0]})
    if locpath:
        env['LOCPATH'] = locpath
    command = ['dbus-run-session', '--',
               *module_command('screen_reader.in_session', work, program, str(rounds), keys)]
    with open(os.path.join(work, 'session.log'), 'w') as log:
        return subprocess.run(command, env=env, stdout=log, stderr=subprocess.STDOUT).returncode


def ours(work):
    """The ids of the processes started for the trial in work, but this one."""
    mark = ('%s=%s' % (MARK, work)).encode()
    pids = []
    for name in os.listdir('/proc'):
        if not name.isdigit() or int(name) == os.getpid():
            continue
        try:
            with open('/proc/%s/environ' % name, 'rb') as f:
                if mark in f.read().split(b'\0'):
                    pids.append(int(name))
        except OSError:
            pass
    return pids


def signal_all(pids, sig):
    for pid in pids:
        try:
            os.kill(pid, sig)
        except OSError:
            pass


def end_processes(work, xvfb):
    """Ends every process started for the trial, then the Xvfb."""
    signal_all(ours(work), signal.SIGTERM)
    for _ in range(10):
        if not ours(work):
            break
        time.sleep(0.3)
    signal_all(ours(work), signal.SIGKILL)
    if xvfb is not None:
        stop(xvfb)


def keep_files(work, keep):
    """Copies the work folder's files into keep: logs, settings, the steps
    (sockets and other special files are left out)."""
    def specials(folder, names):
        left_out = []
        for name in names:
            mode = os.lstat(os.path.join(folder, name)).st_mode
            if not (stat.S_ISREG(mode) or stat.S_ISDIR(mode) or stat.S_ISLNK(mode)):
                left_out.append(name)
        return left_out
    shutil.copytree(work, keep, symlinks=True, ignore=specials, dirs_exist_ok=True)
    print('orca-trial: files kept in %s' % keep, file=sys.stderr)
