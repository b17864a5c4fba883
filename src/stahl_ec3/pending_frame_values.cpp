/* TEMPORARY stand-in: the refresh flag of the start-up, until the frame's
   version is on main. Weak, so that the owner's version takes precedence. */
__attribute__((weak)) int REFRESH_MODE = 0;
