// Sound. The tone generator is pulled from the audio: an AudioWorklet asks for blocks of
// samples as it plays them, and where there is none a ScriptProcessor pulls them itself.
// The audio is started on the first gesture, as browsers require, and suspended while
// nothing plays.
'use strict';

(function () {
  const page = Module.page;
  if (!page || page.over) return;

  // The worklet keeps about 90 ms queued: enough to ride out a busy moment of the page, short
  // enough that a tune starts when the screen says it does.
  const kBlock = 2048, kQueued = 2 * kBlock;
  const feeder = `
    class Feeder extends AudioWorkletProcessor {
      constructor() {
        super();
        this.blocks = [];
        this.at = 0;
        this.queued = 0;
        this.asked = 0;
        this.port.onmessage = (ev) => {
          this.blocks.push(ev.data);
          this.queued += ev.data.length;
          this.asked -= ${kBlock};
        };
      }
      process(inputs, outputs) {
        const out = outputs[0][0];
        let i = 0;
        while (i < out.length && this.blocks.length) {
          const block = this.blocks[0];
          const n = Math.min(out.length - i, block.length - this.at);
          out.set(block.subarray(this.at, this.at + n), i);
          i += n;
          this.at += n;
          if (this.at === block.length) { this.blocks.shift(); this.at = 0; }
        }
        this.queued -= i;
        while (this.queued + this.asked < ${kQueued}) {
          this.asked += ${kBlock};
          this.port.postMessage(${kBlock});
        }
        return true;
      }
    }
    registerProcessor('tintavel-feeder', Feeder);`;

  // `n` samples from the tone generator, told to the tests and to the program's wait.
  function pull(n, rate) {
    const at = Module._web_audio_render(n, rate) >> 2;
    const samples = HEAPF32.slice(at, at + n);
    page.samplesPulled += n;
    if (page.audioTap) page.audioTap(samples, rate);
    page.wake();
    return samples;
  }

  let audio = null, wantAudio = false;
  function connect() {
    const fallback = () => {
      const node = audio.createScriptProcessor(kBlock, 0, 1);
      node.onaudioprocess = (ev) => ev.outputBuffer.getChannelData(0).set(pull(kBlock, audio.sampleRate));
      node.connect(audio.destination);
    };
    if (!audio.audioWorklet || typeof AudioWorkletNode === 'undefined') {
      fallback();
      return;
    }
    const source = URL.createObjectURL(new Blob([feeder], { type: 'text/javascript' }));
    audio.audioWorklet.addModule(source).then(() => {
      const node = new AudioWorkletNode(audio, 'tintavel-feeder', { numberOfInputs: 0, outputChannelCount: [1] });
      node.port.onmessage = (ev) => {
        const samples = pull(ev.data, audio.sampleRate);
        node.port.postMessage(samples, [samples.buffer]);
      };
      node.connect(audio.destination);
    }, fallback).finally(() => URL.revokeObjectURL(source));
  }
  function startAudio() {
    if (audio) {
      if (wantAudio && audio.state === 'suspended') audio.resume();
      return;
    }
    const AudioContextType = window.AudioContext || window.webkitAudioContext;
    if (!AudioContextType || !Module._web_audio_render || page.over) return;
    // iOS mutes the page's sound with the silent switch unless it plays as media does.
    try { if (navigator.audioSession) navigator.audioSession.type = 'playback'; } catch (e) { }
    try {
      audio = new AudioContextType();
    } catch (e) {
      return;
    }
    connect();
    audio.onstatechange = () => Module._web_audio_state(audio.state === 'running' ? 1 : 0);
    Module._web_audio_state(audio.state === 'running' ? 1 : 0);
    if (wantAudio) audio.resume(); else audio.suspend();
  }
  for (const type of ['pointerdown', 'mousedown', 'keydown', 'touchend'])
    window.addEventListener(type, startAudio, true);
  page.wantAudio = (on) => {
    wantAudio = on;
    if (!audio) return;
    if (on) audio.resume(); else audio.suspend();
  };
  page.listeners.activity.push((activity) => { if (activity === 'ended' && audio) audio.suspend(); });
})();
