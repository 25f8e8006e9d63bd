import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import '../assets/styles.css';
import { reflectWindowActivity } from '../core/window-activity';
import { App } from './app';

const root = document.getElementById('root');
if (!root) throw new Error('Vantor Tarnhold: #root is missing from index.html');

// The engine's own menu offers reload and inspect, which make no sense in the app; an element
// can ask for it back (text that people copy from, for example).
document.addEventListener('contextmenu', (event) => {
  const target = event.target instanceof Element ? event.target : null;
  if (!target?.closest('[data-native-menu="true"]')) event.preventDefault();
});

reflectWindowActivity();

createRoot(root).render(
  <StrictMode>
    <App />
  </StrictMode>,
);
