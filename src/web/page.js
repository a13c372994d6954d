// The page around the game: loads it, shows its first screen, sizes its canvas, offers
// fullscreen, and says in words what went wrong when something did.
(function () {
  'use strict';
  const ART_WIDTH = 400, ART_HEIGHT = 300;  // the game's pictures, in art pixels
  const stage = document.getElementById('stage');
  const canvas = document.getElementById('canvas');
  const notice = document.getElementById('notice');
  const fullscreen = document.getElementById('fullscreen');
  const times = window.quendravoxTimes = { loaded: performance.now() };
  const said = [];  // the game's last lines on its error output
  let failed = false, started = false, sized = false;

  function show(text) {
    notice.textContent = text;
    notice.hidden = false;
  }

  function fail(text) {
    if (failed) return;
    failed = true;
    notice.className = 'error';
    show(text);
    fullscreen.hidden = true;
  }

  // Whole art pixels only: the picture as large as the page allows, crisp, centred on black.
  function fit() {
    if (!sized) return;
    const scale = Math.max(1, Math.floor(Math.min(stage.clientWidth / ART_WIDTH, stage.clientHeight / ART_HEIGHT)));
    canvas.style.width = ART_WIDTH * scale + 'px';
    canvas.style.height = ART_HEIGHT * scale + 'px';
  }
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('This browser cannot run WebAssembly, which Quendravox needs.\n' +
         'Please open the page in an up-to-date Firefox, Chrome, Edge or Safari.');
    return;
  }

  window.addEventListener('error', (event) => {
    fail('Quendravox stopped with an error:\n' + (event.message || event.error));
  });

  window.Module = {
    canvas: canvas,
    print: (text) => console.log(text),
    printErr: (text) => {
      said.push(text);
      if (said.length > 5) said.shift();
      console.warn(text);
    },
    onAbort: (what) => {
      const download = String(what).includes('failed to load wasm') || String(what).includes('both async and sync');
      fail(download ? 'Quendravox could not be downloaded (quendravox.wasm).\nCheck the connection and reload the page.'
                    : 'Quendravox could not start:\n' + what);
    },
    onRuntimeInitialized: () => {
      times.ready = performance.now();
      if (failed) return;
      // Browsers let a page make sound only after the player has done something in it.
      show('Click or press a key to play');
      const start = (event) => {
        if (started || failed) return;
        started = true;
        event.preventDefault();
        window.removeEventListener('keydown', start, true);
        notice.removeEventListener('pointerdown', start);
        notice.hidden = true;
        times.started = performance.now();
        window.Module.callMain([]);
      };
      window.addEventListener('keydown', start, true);
      notice.addEventListener('pointerdown', start);
    },
    // Called by the game.
    showError: (text) => fail(text),
    firstFrameShown: () => {
      times.firstFrame = performance.now();
      sized = true;  // the game's window exists now: the page may size its canvas
      fit();
    },
    gameEnded: (status) => {
      times.ended = performance.now();
      if (status === 0) {
        show('The game has ended. Reload the page to play again.');
      } else {
        fail('Quendravox could not go on (status ' + status + ').' + (said.length ? '\n' + said.join('\n') : ''));
      }
    },
  };

  if (document.fullscreenEnabled) {
    fullscreen.hidden = false;
    fullscreen.addEventListener('click', () => {
      fullscreen.blur();  // the keys are the game's, not the button's
      if (document.fullscreenElement) document.exitFullscreen();
      else stage.requestFullscreen().catch(() => {});
    });
  }

  const script = document.createElement('script');
  script.src = 'quendravox.js';
  script.onerror = () => fail('Quendravox could not be downloaded (quendravox.js).\nCheck the connection and reload the page.');
  document.body.appendChild(script);
})();
