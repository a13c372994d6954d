# The game's version, for the desktop program, the web page, the Windows program and the
# Debian package alike.
set(QV_VERSION 1.0.0)
