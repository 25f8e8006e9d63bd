import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import '../assets/styles.css';
import { App } from './app';

const root = document.getElementById('root');
if (!root) throw new Error('Vantor Tarnhold: #root is missing from index.html');

createRoot(root).render(
  <StrictMode>
    <App />
  </StrictMode>,
);
