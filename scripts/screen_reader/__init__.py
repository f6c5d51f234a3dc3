"""The screen-reader trial: the game played by keys with the real Orca.

Run with the system Python (/usr/bin/python3), which has python3-pyatspi.
The modules, in the order a trial uses them:

- trial: one trial (scripts/orca-trial), from the command line to the
  printed transcript;
- session: the private session a trial runs in (display, D-Bus, speech
  settings, locale) and the clean-up of every process started for it;
- in_session: what runs inside that session's D-Bus: the accessibility
  bus, openbox, Orca, the program and the driver;
- orca_launcher: runs the installed Orca with its debug log on;
- driver: plays the program by real key presses, reading the board
  through AT-SPI;
- orca_log: reads what Orca sent to speech, and why, from its debug log
  (Orca 43 and Orca 48);
- transcript: merges that with the driver's steps into the printed
  timeline and its summary;
- verdict: judges a transcript: what a blind player would have missed;
- check: scripts/screen-reader-check: several trials, each judged.

Only driver and in_session's children need a display; orca_log,
transcript and verdict are plain text in, text out, and unit-tested.
"""
